// Style sheets that the code (not the form) gives to widgets.
#ifndef DRV_UISTYLE_H
#define DRV_UISTYLE_H

#include <QString>

// ButtonConnect: blue while it reads Connect, green while Connecting / Disconnect.
extern const QString USButtonConnectNormal;
extern const QString USButtonDisconnect;

// Output-current sliders of a channel that is switched on / off.
extern const QString SliderEnable;
extern const QString SliderDisable;

// Model picture of P1LabelDriverFig, per page-controller family (product index).
extern const QString DriverPic1786;
extern const QString DriverPic2164;
extern const QString DriverPic2175;
extern const QString DriverPic218A;
extern const QString DriverPic1741;
extern const QString DriverPic1767;
extern const QString DriverPic00A6;
extern const QString DriverPic178D;

#endif // DRV_UISTYLE_H
