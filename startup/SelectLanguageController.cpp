#include "SelectLanguageController.h"

#include "LanguageController.h"
#include "Languages.h"
#include "Player.h"
#include "TestController.h"
#include "Vocabulary.h"
#include "platform/Localization.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

void SelectLanguageController::OnShow()
{
    if (m_started)
        return;
    m_started = true;
    Player::CleanPrefData();
    Player::profile = Profile();
    Player::hasProfile = true;
    Player::profile.native = QStringLiteral("uk");
    DrawLanguageList();
    SwitchDesign();
    Ui::Crumb(QStringLiteral("libc 2"));
    const QString voice = Services::Remote() ? Services::Remote()->GetString(QStringLiteral("game_voice")) : QString();
    Player::profile.gameSettings.gameVoice = voice == QLatin1String("FEMALE") ? QStringLiteral("FEMALE")
                                                                              : QStringLiteral("MALE");
}

void SelectLanguageController::SetContinueEnabled(bool on)
{
    if (continueBtnBg)
        continueBtnBg->setEnabled(on);
    if (m_continueEnabled != on) {
        m_continueEnabled = on;
        emit continueEnabledChanged();
    }
}

LanguageController* SelectLanguageController::MakeRow()
{
    if (!rowTemplate || !languageList)
        return new LanguageController(this);
    QQmlContext* context = rowTemplate->creationContext() ? rowTemplate->creationContext()
                                                          : qmlContext(this);
    QObject* object = rowTemplate->create(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        return new LanguageController(this);
    }
    item->setParentItem(languageList);
    item->setParent(languageList);
    auto* row = item->property("controller").value<LanguageController*>();
    if (!row) {
        delete item;
        return new LanguageController(this);
    }
    return row;
}

void SelectLanguageController::DrawLanguageList()
{
    SetContinueEnabled(false);
    for (const QPointer<LanguageController>& row : m_rows) {
        if (!row)
            continue;
        if (row->Panel())
            row->Panel()->deleteLater();
        else
            row->deleteLater();
    }
    m_rows.clear();
    if (languageList) {
        for (QQuickItem* child : languageList->childItems())
            child->deleteLater();
    }
    for (const Language& language : Languages::list()) {
        LanguageController* row = MakeRow();
        row->language = language;
        row->skipBtnHightlight = true;
        m_rows.append(row);
        QPointer<LanguageController> tapped(row);
        connect(row, &LanguageController::tapped, this, [this, tapped] {
            if (!tapped)
                return;
            Ui::Tap();
            SetLanguage(tapped->language.code);
            MakeButtonActive(tapped);
        });
        row->Start();
    }
}

void SelectLanguageController::TapRow(int k)
{
    if (k >= 0 && k < m_rows.size() && m_rows[k])
        emit m_rows[k]->tapped();
}

void SelectLanguageController::SetLanguage(const QString& selectedNativeLanguage)
{
    Player::profile.native = selectedNativeLanguage;
    if (Localization* texts = Services::Texts())
        texts->SetLanguage(selectedNativeLanguage);
    Vocabulary::TranslateContent();
    SetContinueEnabled(true);
    Player::SaveProfileDataOnLocal();
}

void SelectLanguageController::MakeButtonActive(LanguageController* clicked)
{
    const QString plain = LanguageController::PlainImage();
    for (const QPointer<LanguageController>& row : m_rows)
        if (row)
            Ui::SetImage(row->bg, plain);
    if (clicked)
        Ui::SetImage(clicked->bg, LanguageController::SelectedImage());
}

void SelectLanguageController::Continue()
{
    Ui::Tap();
    ContinueWithTest();
    Player::SetLearnInstantly(1);
}

void SelectLanguageController::ContinueWithTest()
{
    Ui::Hide(m_panel);
    if (testController)
        testController->CheckLanguageLevel();
}

void SelectLanguageController::SkipTestContinue()
{
    Ui::Hide(m_panel);
    if (testController)
        testController->SaveTestResult(QStringLiteral("A1"));
    Ui::Show(registerFakeEmail);
}

void SelectLanguageController::SwitchDesign()
{
    Ui::SetImage(continueBtnBg, Ui::Themed(QStringLiteral("btn_round")));
    Ui::SetColor(bg, Ui::Pick(QStringLiteral("#F7F6FD"), QStringLiteral("#273241")));
    Ui::SetColor(continueBtnTxt, Ui::Pick(QStringLiteral("#FFFFFF"), QStringLiteral("#E8D6CB")));
    Ui::SetColor(selectLanguageTxt, Ui::Pick(QStringLiteral("#2EC4C7"), QStringLiteral("#119DA4")));
}
