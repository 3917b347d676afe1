// Linked into every test program: a test program started by itself runs as CTest runs it, on the
// offscreen platform and without the machine's own serial ports in the port listing (a real port
// would be probed as a tool), unless the caller has set these variables. They are set before main,
// so before any application object is made, and the programs a test starts inherit them.
#include <QByteArray>
#include <QtGlobal>

namespace
{
void setTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    if (qEnvironmentVariableIsEmpty("TOOL_SYSTEM_PORTS"))
        qputenv("TOOL_SYSTEM_PORTS", QByteArrayLiteral("0"));
}
} // namespace

Q_CONSTRUCTOR_FUNCTION(setTestEnvironment)
