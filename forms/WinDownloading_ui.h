#pragma once
// Form of the download dialog: a progress bar and an Abort button in one row.

#include <QDialog>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

class Ui_WinDownloading
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *ButtonAbort = nullptr;

    void setupUi(QDialog *Dialog);
    void retranslateUi(QDialog *Dialog);
};
