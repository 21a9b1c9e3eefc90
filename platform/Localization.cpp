/*
 * Keeps the interface language and turns text keys into the strings shown, through at most one
 * installed translator. Construction and SetLanguage both end in Load, which swaps the translator
 * and records the code. Text and CountText look a key up in that translator, fall back to the key
 * itself and pass the result to Fill for the named parameters.
 */
#include "platform/Localization.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {
const QString kLanguageKey = QStringLiteral("language");
} // namespace

Localization::Localization(QObject* parent)
    : Localization(AppPaths::TranslationsFolder(), AppPaths::DataFile(QStringLiteral("language.ini")), parent)
{
}

Localization::Localization(const QString& qmFolder, const QString& choiceFile, QObject* parent)
    : QObject(parent), qmFolder_(qmFolder), choiceFile_(choiceFile)
{
    QSettings choice(choiceFile_, QSettings::IniFormat);
    const QString stored = choice.value(kLanguageKey).toString();
    // A missing or unlisted stored code becomes English here. SetLanguage makes the same check, so
    // only listed codes reach the file name that Load builds.
    Load(LanguageCodes().contains(stored) ? stored : QStringLiteral("en"));
}

Localization::~Localization()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

const QStringList& Localization::LanguageCodes()
{
    static const QStringList codes = {
        "en", "es", "de", "tr", "ru", "uk", "ky", "be", "kk", "uz", "pt", "id", "fr", "nl", "da", "el", "ro", "hu", "pl",
        "ka", "cz", "sk", "it", "no", "ms", "tl", "sv", "fi", "vi", "th", "ar", "iw", "bn", "hi", "fa", "cn", "ko", "ja",
    };
    return codes;
}

bool Localization::Load(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    const QString file = QDir(qmFolder_).filePath(QStringLiteral("app_%1.qm").arg(code));
    const bool loaded = translator->load(file);
    if (!loaded)
        qWarning().noquote() << "localization: no translations at" << file << "- keys show as they are";
    // The old translator goes even when the new file did not load; otherwise texts would stay in
    // the previous language while language_ names the new one.
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    if (loaded) {
        translator_ = std::move(translator);
        QCoreApplication::installTranslator(translator_.get());
    }
    language_ = code;
    return loaded;
}

bool Localization::SetLanguage(const QString& code)
{
    if (!LanguageCodes().contains(code)) {
        qWarning().noquote() << "localization: unknown language" << code;
        return false;
    }
    {
        // The choice is written before the texts are loaded, so it holds for the next start even
        // if the .qm file is absent now.
        QSettings choice(choiceFile_, QSettings::IniFormat);
        choice.setValue(kLanguageKey, code);
        choice.sync();
    }
    // Choosing the current language again changes nothing, unless its file failed to load earlier:
    // then translator_ is null and the load is tried once more.
    if (code == language_ && translator_)
        return true;
    Load(code);
    emit languageChanged();
    return true;
}

QString Localization::Text(const QString& key, const QVariantMap& params) const
{
    bool counted = false;
    // A missing amount leaves counted false. A string such as "12" converts too and so takes the
    // plural path.
    const int amount = params.value(QStringLiteral("amount")).toInt(&counted);
    if (counted)
        return CountText(key, amount, params);
    const QByteArray id = key.toUtf8();
    QString text = translator_ ? translator_->translate(nullptr, id.constData()) : QString();
    if (text.isEmpty())
        text = key;
    return Fill(text, params);
}

QString Localization::CountText(const QString& key, int count, const QVariantMap& params) const
{
    const QByteArray id = key.toUtf8();
    // The sign plays no part in the plural form: -21 becomes 21, and for Russian then 1. Only the
    // form depends on n; the number shown comes from params, so a caller whose text has {amount}
    // must pass it there as well.
    int n = count < 0 ? -count : count;
    if (language_ == QLatin1String("ru"))
        n %= 10;
    QString text = translator_ ? translator_->translate(nullptr, id.constData(), nullptr, n) : QString();
    // a text with a single form has nothing beyond its first
    if (text.isEmpty() && translator_)
        text = translator_->translate(nullptr, id.constData());
    if (text.isEmpty())
        text = key;
    return Fill(text, params);
}

QString Localization::Fill(QString text, const QVariantMap& params)
{
    if (params.isEmpty() || !text.contains(QLatin1Char('{')))
        return text;
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString out;
    // last marks the end of the text already copied. With name = Ann, "Hi {name}, {x}!" gives "Hi
    // " and "Ann", and last becomes 9; the unknown {x} is skipped without moving last, so the tail
    // ", {x}!" is copied as written. Inserted values are not searched for placeholders again.
    qsizetype last = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const auto value = params.constFind(match.captured(1));
        if (value == params.constEnd())
            continue;
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += value->toString();
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}
