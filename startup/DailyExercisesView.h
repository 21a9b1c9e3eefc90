#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Today's daily exercises for the home panel's list: title and word count of each.
class DailyExercisesView : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DailyExercises)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList titles() const;
};
