#pragma once

#include "Languages.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One row of the native-language list: `bg` shows the selected picture while `selected` is set,
// `flag`, `nativeVersion` and `enVersion` show the language (LanguageRow.qml).
class LanguageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows are made by the language lists")
    Q_PROPERTY(QString code READ Code NOTIFY languageChanged)
    Q_PROPERTY(QString nativeVersion READ NativeVersion NOTIFY languageChanged)
    Q_PROPERTY(QString enVersion READ EnVersion NOTIFY languageChanged)
    // "Images/u_flag_" + code.
    Q_PROPERTY(QString flag READ Flag NOTIFY languageChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    using QObject::QObject;

    Language language;
    bool skipBtnHightlight = false;

    // The row's start step, once its language is set.
    void Start();
    // The selected look when the row is the learner's native language and not skipped.
    Q_INVOKABLE void SwitchDesign();

    QString Code() const { return language.code; }
    QString NativeVersion() const { return language.nativeVersion; }
    QString EnVersion() const { return language.enVersion; }
    QString Flag() const { return QStringLiteral("Images/u_flag_") + language.code; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);

signals:
    // The row was tapped (bound by the list that made it).
    void tapped();
    void languageChanged();
    void selectedChanged();

private:
    bool m_selected = false;
};
