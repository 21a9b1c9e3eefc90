#pragma once
#include <QObject>
#include <QVariant>

#include <functional>

// The day/night switch of every screen's look (the option "nightmode").
class NightMode : public QObject {
    Q_OBJECT
public:
    explicit NightMode(QObject* parent = nullptr) : QObject(parent) {}

    // Player::IsOptionEnabled("nightmode") == 1.
    static bool IsNight();
    template <typename T>
    static T Pick(const T& dayValue, const T& nightValue)
    {
        return IsNight() ? nightValue : dayValue;
    }
    // Test hook: replaces the option read (empty restores it).
    static void SetSourceForTests(std::function<bool()> source);

    Q_INVOKABLE bool isNight() const { return IsNight(); }
    Q_INVOKABLE QVariant pick(const QVariant& dayValue, const QVariant& nightValue) const
    {
        return IsNight() ? nightValue : dayValue;
    }
};
