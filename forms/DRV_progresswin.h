// The busy dialog shown, modally, while a chain of frame steps runs.
#ifndef DRV_PROGRESSWIN_H
#define DRV_PROGRESSWIN_H

#include <QDialog>

class Ui_WinProgressDialog;
class QCloseEvent;
class QKeyEvent;

class WinProgress : public QDialog
{
    Q_OBJECT

public:
    explicit WinProgress(bool lantype, QWidget *parent = nullptr);
    ~WinProgress() override;

    bool GUILan;
    Ui_WinProgressDialog *ui;

public slots:
    void slot_UpdateProgressBar(int percent);
    void slot_UpdateLabel(const QString &strmsg);
    // The only way to close the dialog: the chain that owns it calls this at each of its ends.
    void slot_CloseWin();

public:
    // Escape, the window's close request and reject() do nothing: only the owner's chain ends the
    // dialog, so the user cannot take control back while frames are still on the link.
    void reject() override;
    // Once closed the dialog stays closed: a chain that ended before the modal run began (an
    // immediate failure) must not leave the run waiting for an end that already came.
    int exec() override;
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closing = false;
};

#endif // DRV_PROGRESSWIN_H
