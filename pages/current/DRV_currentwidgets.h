#pragma once
// The output-current widgets of channels 1 to 4 on the shared form: the Current programming
// page's slider and spin box, and the Overview's quick-configuration box.

#include "main_ui.h"

#include <QSlider>
#include <QSpinBox>

struct CurrentWidgets {
    QSlider *slider[4];
    QSpinBox *spin[4];
    QSpinBox *quick[4];
};

inline CurrentWidgets currentWidgets(Ui_MainWindow *ui)
{
    return {{ui->P3HSliderProgramCurrentCH01, ui->P3HSliderProgramCurrentCH02, ui->P3HSliderProgramCurrentCH03,
             ui->P3HSliderProgramCurrentCH04},
            {ui->P3SpinBoxProgramCurrentValueCH01, ui->P3SpinBoxProgramCurrentValueCH02,
             ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04},
            {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current, ui->P1SpinBoxCH4Current}};
}
