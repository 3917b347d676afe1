// Stand-in until the frame's shared sheet unit is merged: same roles, placeholder rules.
#ifndef FORMB_PENDING_SHEETS_H
#define FORMB_PENDING_SHEETS_H
#include <QFont>
#include <QString>

namespace Pending {
enum class Weight { Unset, Normal, Bold };
inline QFont arial(int pointSize, Weight w)
{
    QFont f;
    f.setFamily(QStringLiteral("Arial"));
    if (pointSize > 0)
        f.setPointSize(pointSize);
    if (w != Weight::Unset)
        f.setBold(w == Weight::Bold);
    return f;
}
inline QString groupBoxSheet() { return QStringLiteral("QGroupBox{font-weight:bold;border:1px solid #32414B;border-radius:4px;padding:4px;margin-top:16px;}QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;left:3px;padding-left:3px;padding-right:5px;padding-top:8px;padding-bottom:16px;}"); }
inline QString blueButtonSheet() { return QStringLiteral("QPushButton{background-color:rgb(85,170,255);border:1px solid #32414B;color:rgb(255,255,255);border-radius:4px;padding:3px;outline:none;min-width:80px;}QPushButton:disabled{background-color:rgb(228,230,229);color:rgb(0,0,0);}"); }
inline QString greenButtonSheet() { return QStringLiteral("QPushButton{background-color:rgb(85,170,127);border:1px solid #32414B;color:rgb(255,255,255);border-radius:4px;padding:3px;outline:none;min-width:80px;}QPushButton:disabled{background-color:rgb(228,230,229);color:rgb(0,0,0);}"); }
inline QString comboSheet() { return QStringLiteral("QComboBox{border:1px solid #32414B;border-radius:4px;padding-left:4px;padding-right:20px;min-height:1.5em;}"); }
inline QString spinBoxSheet() { return QStringLiteral("QAbstractSpinBox{border:1px solid #32414B;padding:2px 4px;border-radius:4px;}"); }
inline QString lampSheet() { return QStringLiteral("QPushButton{border-color:rgb(0,0,0);background-color:rgb(0,255,0);color:rgb(0,0,0);border-radius:10px;padding:8;}QPushButton:disabled{background-color:rgb(255,0,0);}"); }
} // namespace Pending
#endif
