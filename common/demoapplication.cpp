#include "demoapplication.h"

#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace forms {

DemoApplication::DemoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    substituteFonts();
}

void DemoApplication::substituteFonts()
{
    const QString song = QStringLiteral("宋体");
    if (!QFontDatabase::hasFamily(song)) {
        QStringList songStyle;
        // Windows calls it SimSun, macOS has Songti; on Linux the Song-style fonts of the
        // distribution.
        for (const QString &family :
             {QStringLiteral("SimSun"), QStringLiteral("Songti SC"), QStringLiteral("STSong"),
              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")}) {
            if (QFontDatabase::hasFamily(family))
                songStyle << family;
        }
        if (songStyle.isEmpty()) {
            const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
            if (!chinese.isEmpty())
                songStyle << chinese.first();
        }
        QFont::insertSubstitutions(song, songStyle);
    }
    const QString times = QStringLiteral("Times New Roman");
    if (!QFontDatabase::hasFamily(times))
        QFont::insertSubstitution(times, QStringLiteral("Liberation Serif"));
}

} // namespace forms
