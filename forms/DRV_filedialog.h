#pragma once
// The program's file dialogs: Qt's own drawing, run as one of the program's modal runs, over the
// program's window and in the language of whoever opens them.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// How one file dialog runs.
struct FileDialogRun {
    // The dialog's parent: should it go under the run, Qt deletes the dialog with it.
    QWidget *owner = nullptr;
    // The dialog opens centred over this widget's window (the owner's window when not given),
    // whichever object owns it or its modal run.
    QWidget *over = nullptr;
    // The language of the dialog's own texts (labels, buttons, column heads, tool tips, its menu and
    // its message boxes): true English, false Chinese. The caption is the caller's.
    bool english = true;
    // The owner's modal run; without one the dialog runs on its own.
    std::function<int(QDialog *)> runModal;
};

// The platform's dialog would run outside the program's modal runs, where an operation's end could
// not close it, so Qt draws these. The dialog is made here and held by a guard, not by the caller;
// it is deleted once it has been read. Each returns the path chosen, empty when the dialog was
// cancelled, closed or deleted.
QString RunFolderDialog(const FileDialogRun &run, const QString &caption);
QString RunOpenFileDialog(const FileDialogRun &run, const QString &caption, const QString &filter);
