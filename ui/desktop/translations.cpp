// Finds and installs the catalogs for the desktop's language.
#include "desktop/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tarvel {

namespace {

const QString kCatalogs = QStringLiteral(":/i18n/");
const QString kEnglishPlurals = QStringLiteral(":/plurals/plurals_en.qm");

struct Installed {
    std::unique_ptr<QTranslator> tarvel;
    std::unique_ptr<QTranslator> qt;
    QString language;
};
Installed s_installed;

// The built-in catalog for an interface language ("pt-BR", "de-AT", "zh-Hans-CN"): the whole
// name first, then with its last part dropped in turn, as QTranslator itself looks.
QString catalogLanguage(QString language) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (;;) {
        if (QFile::exists(kCatalogs + QStringLiteral("tarvel_%1.qm").arg(language)))
            return language;
        const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
        if (cut < 0)
            return {};
        language.truncate(cut);
    }
}

bool isEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           language == QLatin1String("en") || language.startsWith(QLatin1String("en-")) ||
           language.startsWith(QLatin1String("en_"));
}

void removeInstalled() {
    for (auto* translator : {&s_installed.tarvel, &s_installed.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    s_installed.language.clear();
}

// A text that counts has one source for every number ("Computer's hand: %n card(s)"), so even
// English needs a catalog to say "1 card" and "3 cards". It lies beneath whatever language is
// installed later, which Qt asks first, and so it also speaks for a language whose catalog
// lacks the text. Installed as every application starts, so that no window is built before it.
void installEnglishPlurals() {
    auto* english = new QTranslator(QCoreApplication::instance());
    if (english->load(kEnglishPlurals))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}
Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)

}  // namespace

QString installTranslations(const QLocale& locale) {
    removeInstalled();
    QString chosen;
    for (const QString& language : locale.uiLanguages()) {
        if (isEnglish(language))
            break;
        chosen = catalogLanguage(language);
        if (!chosen.isEmpty())
            break;
    }
    if (chosen.isEmpty())
        return {};
    auto own = std::make_unique<QTranslator>();
    if (!own->load(kCatalogs + QStringLiteral("tarvel_") + chosen))
        return {};
    QCoreApplication::installTranslator(own.get());
    s_installed.tarvel = std::move(own);
    // Debian ships Qt's texts in most, not all, of Tarvel's languages; without them Qt's own
    // dialogs and options stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + chosen,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        s_installed.qt = std::move(qt);
    }
    s_installed.language = chosen;
    return chosen;
}

QString shownLanguage() {
    return s_installed.language;
}

}  // namespace tarvel
