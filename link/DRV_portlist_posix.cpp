// The cheap look at the system's serial ports on POSIX systems (see ToolPort::systemPortSignature).
#include "DRV_port.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <dirent.h>
#endif

QByteArray ToolPort::systemPortSignature()
{
#ifdef Q_OS_LINUX
    // Qt lists the serial ports from the tty class of sysfs, and every tty of the system has an
    // entry there; the kernel adds it only once the device it hangs on is linked, and a device that
    // goes and comes back gets a new node number. The names and node numbers of the entries are
    // therefore all that can change the listing, and they come from one directory read instead of
    // a walk that opens every port.
    DIR *dir = ::opendir("/sys/class/tty");
    if (!dir)
        return QByteArray();
    QByteArray signature("tty");
    while (const dirent *e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        signature += '\n';
        signature += e->d_name;
        signature += ' ';
        signature += QByteArray::number(quint64(e->d_ino));
    }
    ::closedir(dir);
    return signature;
#else
    return QByteArray();
#endif
}
