/*
 * Makes the program Chinese: it sets the default locale, installs Qt's own qtbase translation when
 * one loads, maps common Chinese face names onto the faces below, and sets the application font to
 * that same list.
 */
#include "platform/ChineseUi.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tallyport::platform {

namespace {
// The list order is the fallback order: the face named in the header first, then the other two.
const QStringList chineseFaces()
{
    return {QString::fromUtf16(ChineseFace), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("DejaVu Sans")};
}
} // namespace

void installChineseFontSubstitutions()
{
    for (const QString &face : {QStringLiteral("宋体"), QStringLiteral("SimSun"),
                                QStringLiteral("新宋体"), QStringLiteral("NSimSun"),
                                QStringLiteral("黑体"), QStringLiteral("SimHei"),
                                QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")})
        QFont::insertSubstitutions(face, chineseFaces());
}

void setUpChineseUi(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *translator = new QTranslator(&app);
    // When no translation file loads, the translator stays uninstalled but is still owned by app,
    // and the standard buttons keep Qt's default language.
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    installChineseFontSubstitutions();
    QFont font = QApplication::font();
    font.setFamilies(chineseFaces());
    QApplication::setFont(font);
}

} // namespace tallyport::platform
