#pragma once
// The update-parameter dialog: shows the version, size and checksum of the image about to be
// flashed and asks for the driver's current mode and the updating rate. The two choices leave as
// one value, mode index * 16 + rate index, through SigResult.

#include <QDialog>
#include <QString>

class QCloseEvent;
class Ui_UpdateParaDialog;

class WinUpdatePata : public QDialog
{
    Q_OBJECT
public:
    // Frameless, without a parent window.
    WinUpdatePata();
    ~WinUpdatePata() override;

    bool GUILan = false; // true English, false Chinese
    QString FWVersion;
    QString FWSize;
    QString FWChecksum;
    Ui_UpdateParaDialog *ui;

    // Puts the texts of GUILan and the caller's three values on the form and attaches Confirm.
    void InitUI();

    // The value of the current choices: mode index << 4 | rate index.
    int CurrentValue() const;

signals:
    void SigResult(int value);
    // Escape: the user gave up before anything was sent; the dialog closes without a value.
    void SigCancelled();

public slots:
    void slot_ButtonConfig();
    void reject() override;

protected:
    // A close request confirms the shown choices, as Confirm does.
    void closeEvent(QCloseEvent *event) override;
};
