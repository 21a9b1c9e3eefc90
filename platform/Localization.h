#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantMap>

#include <memory>

// Interface texts by id (Qt id-based translations, one app_<code>.qm per interface language) with
// named parameters written {name}. The chosen language is kept in its own settings file in the data
// folder, apart from the learner's preference store, so clearing the learner's data keeps it.
// A key without a translation shows as the key itself.
//
// QML: the singleton Localization, text(key, params) and the language property; bindings that read
// `language` (e.g. Localization.language, Localization.text("KEY")) re-evaluate on a switch.
class Localization : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language WRITE SetLanguage NOTIFY languageChanged)
public:
    // The .qm files of AppPaths::TranslationsFolder(). The stored language is loaded at once.
    explicit Localization(QObject* parent = nullptr);
    Localization(const QString& qmFolder, const QString& choiceFile, QObject* parent = nullptr);
    ~Localization() override;

    static const QStringList& LanguageCodes();

    QString Text(const QString& key, const QVariantMap& params = {}) const;
    Q_INVOKABLE QString text(const QString& key, const QVariantMap& params = {}) const { return Text(key, params); }

    // A text that counts ("{amount} words", "words" after a number) in the plural form the count
    // takes in the interface language; Russian takes its form from the count's last digit alone
    // (1; 2 to 4; 0 and 5 to 9). text() with an integer "amount" parameter counts that amount.
    QString CountText(const QString& key, int count, const QVariantMap& params = {}) const;
    Q_INVOKABLE QString countText(const QString& key, int count, const QVariantMap& params = {}) const
    {
        return CountText(key, count, params);
    }

    // Switches the translator and stores the choice. Unknown codes are refused (false).
    bool SetLanguage(const QString& code);
    QString Language() const { return language_; }
    QString QmFolder() const { return qmFolder_; }

    // {name} placeholders filled from params (exposed for tests).
    static QString Fill(QString text, const QVariantMap& params);

signals:
    void languageChanged();

private:
    bool Load(const QString& code);

    QString qmFolder_;
    QString choiceFile_;
    QString language_;
    std::unique_ptr<QTranslator> translator_;
};
