#pragma once

#include <QObject>
#include <QString>

class QQmlApplicationEngine;

// Test and benchmark hook, off unless WORDS_PROBE is set:
//   WORDS_PROBE="<scene>[,<scene>...]"  print "scene <name> <ms> rss <KiB>" when each listed
//                                       scene has drawn its first frame, save a screenshot to
//                                       WORDS_PROBE_SHOTS/<scene>.png when that folder is set,
//                                       and quit after the last listed scene.
class StartupProbe : public QObject {
    Q_OBJECT
public:
    static void InstallIfRequested(QQmlApplicationEngine& engine);

private:
    StartupProbe(QQmlApplicationEngine& engine, QStringList scenes);
    void OnSceneChanged();

    QQmlApplicationEngine& m_engine;
    QStringList m_scenes;
};
