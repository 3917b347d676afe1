// The cheap look at the system's serial ports on Windows (see ToolPort::systemPortSignature).
#include "DRV_port.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

QByteArray ToolPort::systemPortSignature()
{
    // Every serial port driver enters its ports in the device map of the registry while they are
    // present: value name the driver's device object, value data the port name ("COM3"). The key is
    // missing while no port exists.
    HKEY key = nullptr;
    const LONG opened = ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0,
                                        KEY_QUERY_VALUE, &key);
    if (opened == ERROR_FILE_NOT_FOUND)
        return QByteArrayLiteral("serialcomm");
    if (opened != ERROR_SUCCESS)
        return QByteArray();
    QByteArray signature("serialcomm");
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256;
        BYTE data[512];
        DWORD dataLength = sizeof data;
        DWORD type = 0;
        const LONG r = ::RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &dataLength);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        if (r != ERROR_SUCCESS) {
            // A value that does not fit or a key changed under the walk: no trustworthy look now.
            ::RegCloseKey(key);
            return QByteArray();
        }
        signature += '\n';
        signature += QString::fromWCharArray(name, int(nameLength)).toUtf8();
        signature += '=';
        if (type == REG_SZ)
            signature += QString::fromWCharArray(reinterpret_cast<const wchar_t *>(data),
                                                 int(dataLength / sizeof(wchar_t)))
                             .toUtf8();
    }
    ::RegCloseKey(key);
    return signature;
}
