#pragma once
#include <QString>

// The app's own settings: <data>/settings.ini, each value overridable from the environment.
//   server      WORDS_SERVER      word server base address
//   server_ca   WORDS_SERVER_CA   extra CA file trusted for the word server (PEM)
//   store_page  WORDS_STORE_PAGE  the store page opened for rating
//   game_voice  WORDS_GAME_VOICE  the remote "game_voice" value
class AppSettings {
public:
    static QString ServerBase();
    static QString ServerCaFile();
    static QString StorePage();
    static QString GameVoice();

    // A value by settings key, environment first, then the file, then the fallback.
    static QString Value(const QString& key, const QString& envName, const QString& fallback = {});
    static QString FilePath();
};
