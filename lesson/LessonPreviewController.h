#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The "Lesson" scene until the lesson engine exists: turns the recorded study job into the
// lesson's word list and shows those words with their pictures and translations.
class LessonPreviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString jobName READ JobName NOTIFY wordsChanged)
    Q_PROPERTY(QVariantList words READ WordRows NOTIFY wordsChanged)

public:
    using QObject::QObject;

    // Builds the word list of the current study job.
    Q_INVOKABLE void Prepare();
    // Back to the hub.
    Q_INVOKABLE void BackToGame();

    QString JobName() const;
    QVariantList WordRows() const { return m_rows; }

signals:
    void wordsChanged();

private:
    QVariantList m_rows;
};
