/*
 * Builds the firmware update page from top to bottom: model choice and buttons, progress bar, log,
 * and a thin line. setupPage9 creates the widgets and retranslatePage9 afterwards names the models
 * and captions the buttons. Both take the number of models from one shared table, so the box and
 * its texts stay the same length. The update itself is not carried out here.
 */
#include "main_ui_page9.h"

#include "main_ui_sheets.h"
#include "main_ui_pagekit.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace PageKit;
using FormBuild::tr;
using FormFont::arial;
using FormFont::Weight;

namespace {
// Computed at compile time, so it follows the table when models are added. This works only while
// FormModelNames is a true array with its size known here; for a pointer the division would give a
// wrong count. The cast matches the int loop index.
constexpr int ModelCount = int(sizeof(FormModelNames) / sizeof(FormModelNames[0]));
}

// The widgets sit directly on the page, with no group boxes between. Call it once, as the page can
// take only one top-level layout.
void Ui_MainWindowPage9::setupPage9(QWidget *page)
{
    const QFont plainFont = arial(12, Weight::Normal);

    auto *pageLayout = new QVBoxLayout(page);

    // Row 1: firmware type, then the two buttons together in the middle of the free space.
    auto *top = new QHBoxLayout();
    label_38 = label(page, "label_38", plainFont);
    // Gets one entry per model now; retranslatePage9 supplies the names.
    P9ComBoxUpdateDriverType =
        comboBox(page, "P9ComBoxUpdateDriverType", arial(12, Weight::Unset), FormSheet::Combo, ModelCount);
    P9ComBoxUpdateDriverType->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    P9ComBoxUpdateDriverType->setMinimumSize(200, 28);
    P9ComBoxUpdateDriverType->setMaximumSize(200, 31);
    P9ButtonReadInfo = button(page, "P9ButtonReadInfo", plainFont, FormSheet::GreenButton);
    P9ButtonReadInfo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // The minimum and maximum height are both 45, so only the width can vary, from 88 to 150 px.
    P9ButtonReadInfo->setMinimumSize(88, 45);
    P9ButtonReadInfo->setMaximumSize(150, 45);
    P9ButtonFirmwareUpdate = button(page, "P9ButtonFirmwareUpdate", plainFont, FormSheet::BlueButton);
    P9ButtonFirmwareUpdate->setMinimumSize(88, 45);
    P9ButtonFirmwareUpdate->setMaximumSize(150, 45);
    top->addWidget(label_38);
    top->addWidget(P9ComBoxUpdateDriverType);
    top->addItem(hStretch());
    top->addWidget(P9ButtonReadInfo);
    top->addWidget(P9ButtonFirmwareUpdate);
    top->addItem(hStretch());
    pageLayout->addLayout(top);

    progressBar = new QProgressBar(page);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    setFont(progressBar, arial(12, Weight::Bold));
    progressBar->setStyleSheet(QString::fromLatin1(ProgressBarSheet));
    progressBar->setOrientation(Qt::Horizontal);
    // With this range the value is itself the percentage, and 0 shows an empty bar.
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(true);
    pageLayout->addWidget(progressBar);

    // The update log takes the remaining height; the main window makes it read-only at start.
    P8ButtontextBrowserUpdateLog = new QTextBrowser(page);
    P8ButtontextBrowserUpdateLog->setObjectName(QStringLiteral("P8ButtontextBrowserUpdateLog"));
    // The only item here with a stretch factor, so spare height goes to the log and not to the
    // rows around it.
    pageLayout->addWidget(P8ButtontextBrowserUpdateLog, 1);

    auto *bottom = new QHBoxLayout();
    // The log takes every pixel the page has to spare: without a height of its own the line would
    // be laid out 0 px high.
    line_3 = line(page, "line_3", true, 3);
    line_3->setMinimumHeight(20);
    bottom->addWidget(line_3);
    pageLayout->addLayout(bottom);
}

void Ui_MainWindowPage9::retranslatePage9()
{
    label_38->setText(tr("Firmware type"));
    // Table order is box order, so a selected index also indexes FormModelNames.
    for (int i = 0; i < ModelCount; ++i)
        P9ComBoxUpdateDriverType->setItemText(i, tr(FormModelNames[i]));
    P9ButtonReadInfo->setText(tr("Read firmware info"));
    P9ButtonFirmwareUpdate->setText(tr("Firmware update"));
}
