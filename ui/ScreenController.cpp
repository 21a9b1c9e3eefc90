/*
 * Keeps a screen's visibility and order, runs its show step, and offers helpers that forward to
 * shared services. OnShow() needs the screen both shown and complete, so whichever of SetShown()
 * and componentComplete() comes second runs it.
 */
#include "ScreenController.h"

#include "Breadcrumbs.h"
#include "SceneLoading.h"
#include "SoundPlayer.h"
#include "Theme.h"
#include "Utility.h"
#include "platform/Localization.h"
#include "platform/Services.h"

namespace {
int topStackOrder = 0;
}

ScreenController::ScreenController(QObject* parent) : QObject(parent) {}

void ScreenController::SetShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (m_shown && m_complete)
        OnShow();
}

void ScreenController::BringToFront()
{
    // All screens share this counter and it only grows, so the newest number is the highest given
    // out.
    m_stackOrder = ++topStackOrder;
    emit stackOrderChanged();
}

void ScreenController::componentComplete()
{
    m_complete = true;
    if (m_shown)
        OnShow();
}

namespace Ui {

QString Tr(const QString& key, const QVariantMap& params)
{
    if (Localization* texts = Services::Texts())
        return texts->Text(key, params);
    // Without a text service the key itself is passed on in place of a text.
    return Localization::Fill(key, params);
}

void Tap()
{
    if (DontDestroy::audioController)
        DontDestroy::audioController->PlayBtnClickAudio();
}

void Crumb(const QString& line) { Breadcrumbs::Log(line); }

void SwitchDesign() { Theme::instance()->Apply(); }

void SlowNavigation(ScreenController* screen) { Utility::EnableSlowNavigation(screen, 1.0f, 0.3f, 0.75f, 0.01f); }

void LoadScene(const QString& name)
{
    if (SceneLoading* scenes = SceneLoading::Installed())
        scenes->LoadScene(name);
    else
        qWarning("no scene loader installed for %s", qPrintable(name));
}

} // namespace Ui
