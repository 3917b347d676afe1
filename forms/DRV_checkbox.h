#pragma once
// The program's own change of a check box.
//
// A press of the box (mouse release, Space, its mnemonic) holds the box's refresh while it flips
// the state and emits stateChanged; a setChecked made inside that press, such as a handler taking
// the click back, changes the box without the state QCheckBox has published, and the box's next
// press then emits nothing. setCheckState publishes the state it sets, inside a press or outside
// it, so every change of a box the program may set back goes through here.
#include <QCheckBox>

inline void SetBoxChecked(QCheckBox *box, bool checked)
{
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}
