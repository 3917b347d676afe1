// Form of the busy dialog: a progress bar above one line of text.
#ifndef WINPROGRRESS_UI_H
#define WINPROGRRESS_UI_H

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// Named after its dialog so that it does not clash with the other dialog forms.
class Ui_WinProgressDialog
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *label_27 = nullptr;

    void setupUi(QDialog *Dialog);
    void retranslateUi(QDialog *Dialog);
};

namespace Ui {
class WinProgressDialog : public Ui_WinProgressDialog
{
};
} // namespace Ui

#endif // WINPROGRRESS_UI_H
