#pragma once
// The program's file dialogs: Qt's own drawing, run as one of the program's modal runs.

#include <QString>

#include <functional>

class QDialog;
class QFileDialog;

// Runs a file dialog made with new: the platform's dialog would run outside the program's modal
// runs, where an operation's end could not close it, so Qt draws this one. runModal runs it (a
// controller's modal run); without one it runs on its own. The dialog is held by a guard, not by
// the caller: should its parent go under the run, Qt deletes the dialog with it and nothing here
// touches it. Otherwise it is deleted once it has been read. Returns the path chosen, empty when
// the dialog was cancelled, closed or deleted.
QString RunFileDialog(QFileDialog *dialog, const std::function<int(QDialog *)> &runModal = {});
