// The "ServerInfo.txt" parser on arbitrary server text. The input's first line names the section
// type (a driver type, or "GUI" for the program itself), the rest is the file; both types are
// tried. What the callers rely on:
// - the values are taken in order (version, link, password) and stop at the first rule that
//   fails; the change history is set only when every value was found;
// - a found section lies between its begin and end markers, and each value is the text of one
//   bracket pair within it;
// - the version is a number the version texts can show (not negative).
#include "DRV_autoupdate.h"
#include "FuzzCheck.h"

namespace {

void check(const QString &text, const QString &type)
{
    ServerInfoSection s;
    const bool ok = ParseServerInfo(text, type, &s);
    FUZZ_CHECK(!s.HasLink || s.HasVersion);
    FUZZ_CHECK(!s.HasPassword || s.HasLink);
    FUZZ_CHECK(!s.HasVersion || s.LatestVersion >= 0);
    if (!ok) {
        FUZZ_CHECK(s.LatestChangeHistory.isEmpty());
        return;
    }
    FUZZ_CHECK(s.HasVersion && s.HasLink && s.HasPassword);
    FUZZ_CHECK(!type.isEmpty());
    const int begin = text.indexOf(QLatin1Char('[') + type + QLatin1String("_Info_Begin]"));
    const int end = text.indexOf(QLatin1Char('[') + type + QLatin1String("_Info_End]"));
    FUZZ_CHECK(begin >= 0 && end > begin);
    const QString section = text.mid(begin, end - begin);
    for (const QString &value : {s.LatestLink, s.LatestPassword}) {
        FUZZ_CHECK(!value.contains(QLatin1Char(']')));
        FUZZ_CHECK(section.contains(QLatin1Char('[') + value + QLatin1Char(']')));
    }
    FUZZ_CHECK(s.LatestChangeHistory.endsWith(QLatin1Char('\n')));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int lineEnd = input.indexOf('\n');
    const QString type = lineEnd < 0 ? QString() : QString::fromUtf8(input.left(lineEnd));
    const QString text = QString::fromUtf8(lineEnd < 0 ? input : input.mid(lineEnd + 1));
    check(text, type);
    check(text, QStringLiteral("GUI"));
    return 0;
}
