#include "DRV_filedialog.h"

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

QString RunFileDialog(QFileDialog *dialog, const std::function<int(QDialog *)> &runModal)
{
    QPointer<QFileDialog> guard(dialog);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    const int result = runModal ? runModal(dialog) : dialog->exec();
    if (!guard)
        return QString();
    const QStringList chosen = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    delete dialog;
    return chosen.value(0);
}
