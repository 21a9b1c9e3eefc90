#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One radio tile of a picker on the level page ("exercise_amount", "exercise_duration",
// "new_words"): `chosen` shows its "On" look and hides "Off". The tiles of one picker are those
// with the same `pickerName`; picking one marks it and unmarks the others.
class ChoiceController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString pickerName READ PickerName WRITE SetPickerName NOTIFY pickerNameChanged)
    Q_PROPERTY(int amount READ Amount WRITE SetAmount NOTIFY amountChanged)
    Q_PROPERTY(bool chosen READ IsChosen NOTIFY chosenChanged)

public:
    explicit ChoiceController(QObject* parent = nullptr);

    QString PickerName() const { return m_pickerName; }
    void SetPickerName(const QString& name);
    int Amount() const { return m_amount; }
    void SetAmount(int amount);
    bool IsChosen() const { return m_chosen; }

    // First activation: chosen when the amount is the picker's current setting; a tile of an
    // unknown picker keeps its placed look.
    void classBegin() override {}
    void componentComplete() override;
    // Marks this tile, stores its amount (the daily goal also clears today's goal count), saves
    // and rebuilds today's exercises; also when it was already chosen.
    Q_INVOKABLE void SelectChoice();

signals:
    void pickerNameChanged();
    void amountChanged();
    void chosenChanged();

private:
    void SetChosen(bool chosen);
    void OnPicked(const QString& pickerName, int amount);

    QString m_pickerName;
    int m_amount = 0;
    bool m_chosen = false;
};
