// The busy dialog shown, modally, while a chain of frame steps runs.
#ifndef DRV_PROGRESSWIN_H
#define DRV_PROGRESSWIN_H

#include <QDialog>
#include <QPointer>

class Ui_WinProgressDialog;
class QCloseEvent;
class QKeyEvent;

// A frameless dialog window with no parent window, application-modal, centred on the program's
// main window wherever that stands when the dialog is shown.
class WinProgress : public QDialog
{
    Q_OBJECT

public:
    // mainWindow: the window the dialog is centred on (any widget of it will do); without one, the
    // program's shown main window. It does not become the dialog's parent.
    explicit WinProgress(bool lantype, QWidget *mainWindow = nullptr);
    ~WinProgress() override;

    bool GUILan;
    Ui_WinProgressDialog *ui;

    // Places the dialog so that its centre is the centre of the window's frame (halves rounded
    // down), size unchanged.
    void CentreOn(QWidget *window);

    // Closes every busy dialog that is still open. Only one chain runs at a time, so an operation
    // that ends by another way than its own end (the tool lost, Disconnect, a new connection)
    // leaves no busy dialog behind with this.
    static void CloseAllOpen();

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
    QWidget *MainWindowToCentreOn() const;

    bool m_closing = false;
    QPointer<QWidget> m_mainWindow;
};

#endif // DRV_PROGRESSWIN_H
