<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name></name>
    <message id="SPLASH_TITLE">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SPLASH_SUBTITLE">
        <source>Learn English words every day</source>
        <translation>Opi englannin sanoja joka päivä</translation>
    </message>
    <message id="INTRO_TITLE_1">
        <source>New words every day</source>
        <translation>Uusia sanoja joka päivä</translation>
    </message>
    <message id="INTRO_DESC_1">
        <source>Every day you get fresh words picked for your level.</source>
        <translation>Saat joka päivä uusia sanoja, jotka on valittu tasollesi.</translation>
    </message>
    <message id="INTRO_TITLE_2">
        <source>Short lessons</source>
        <translation>Lyhyet oppitunnit</translation>
    </message>
    <message id="INTRO_DESC_2">
        <source>Learn each word with a picture, its sound and a translation in just a few minutes.</source>
        <translation>Opi jokainen sana kuvan, ääntämisen ja käännöksen avulla muutamassa minuutissa.</translation>
    </message>
    <message id="INTRO_TITLE_3">
        <source>Stay motivated</source>
        <translation>Pysy motivoituneena</translation>
    </message>
    <message id="INTRO_DESC_3">
        <source>Keep your streak, collect crowns and climb the leaderboard.</source>
        <translation>Pidä putkesi yllä, kerää kruunuja ja nouse tulostaululla.</translation>
    </message>
    <message id="INTRO_TITLE_4">
        <source>Your dictionaries</source>
        <translation>Omat sanakirjasi</translation>
    </message>
    <message id="INTRO_DESC_4">
        <source>Make your own dictionaries or pick one of the ready-made ones.</source>
        <translation>Luo omia sanakirjoja tai valitse valmis sanakirja.</translation>
    </message>
    <message id="INTRO_START">
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message id="LANGUAGE_TITLE">
        <source>Choose your native language</source>
        <translation>Valitse äidinkielesi</translation>
    </message>
    <message id="LANGUAGE_CONTINUE">
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message id="LANGUAGE_SKIP_TEST">
        <source>I'm a beginner, skip the test</source>
        <translation>Olen aloittelija, ohita testi</translation>
    </message>
    <message id="LEVEL_TITLE">
        <source>How well do you know English?</source>
        <translation>Kuinka hyvin osaat englantia?</translation>
    </message>
    <message id="LEVEL_BEGINNER">
        <source>Beginner</source>
        <translation>Aloittelija</translation>
    </message>
    <message id="LEVEL_ELEMENTARY">
        <source>Elementary</source>
        <translation>Alkeet</translation>
    </message>
    <message id="LEVEL_INTERMEDIATE">
        <source>Intermediate</source>
        <translation>Keskitaso</translation>
    </message>
    <message id="LEVEL_ADVANCED">
        <source>Advanced</source>
        <translation>Edistynyt</translation>
    </message>
    <message id="LEVEL_IDONTKNOW">
        <source>I don't know</source>
        <translation>En tiedä</translation>
    </message>
    <message id="TEST_MANUAL_TITLE">
        <source>Placement test</source>
        <translation>Tasotesti</translation>
    </message>
    <message id="TEST_MANUAL_TEXT">
        <source>20 questions.
Pick the translation of the word in bold.
You have 60 seconds for each question.</source>
        <translation>20 kysymystä.
Valitse lihavoidun sanan käännös.
Sinulla on 60 sekuntia jokaiseen kysymykseen.</translation>
    </message>
    <message id="TEST_MANUAL_START">
        <source>Start the test</source>
        <translation>Aloita testi</translation>
    </message>
    <message id="TEST_QUESTION_COUNTER">
        <source>{question_id}/{total_questions}</source>
        <translation>{question_id}/{total_questions}</translation>
    </message>
    <message id="TEST_NEXT">
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message id="TEST_LEAVE">
        <source>Leave the test</source>
        <translation>Poistu testistä</translation>
    </message>
    <message id="TEST_CHOOSE_TRANSLATION">
        <source>Choose the translation</source>
        <translation>Valitse käännös</translation>
    </message>
    <message id="TEST_RESULT_TITLE">
        <source>Test complete!</source>
        <translation>Testi on valmis!</translation>
    </message>
    <message id="TEST_RESULT_LEVEL">
        <source>Your English level is {level}</source>
        <translation>Englannin tasosi: {level}</translation>
    </message>
    <message id="TEST_RESULT_THANKS">
        <source>Thank you! Your lessons will match your level.</source>
        <translation>Kiitos! Oppitunnit sovitetaan tasollesi.</translation>
    </message>
    <message id="TEST_RESULT_START">
        <source>Start learning</source>
        <translation>Aloita oppiminen</translation>
    </message>
    <message id="TEST_RESULT_SHOW_ANSWERS">
        <source>Show answers</source>
        <translation>Näytä vastaukset</translation>
    </message>
    <message id="TEST_RESULT_REPEAT">
        <source>Take the test again</source>
        <translation>Tee testi uudelleen</translation>
    </message>
    <message id="TEST_ANSWERS_TITLE">
        <source>Your answers</source>
        <translation>Vastauksesi</translation>
    </message>
    <message id="TEST_ANSWERS_MISTAKES">
        <source>Mistakes: {total_mistakes} of {total_questions}</source>
        <translation>Virheet: {total_mistakes}/{total_questions}</translation>
    </message>
    <message id="TEST_ANSWER_ID">
        <source>{id}.</source>
        <translation>{id}.</translation>
    </message>
    <message id="TEST_ANSWER_USER">
        <source>Your answer: {user_answer}</source>
        <translation>Vastauksesi: {user_answer}</translation>
    </message>
    <message id="TEST_ANSWER_CORRECT">
        <source>Correct answer: {correct_answer}</source>
        <translation>Oikea vastaus: {correct_answer}</translation>
    </message>
    <message id="REGISTER_LINE1">
        <source>Almost there!</source>
        <translation>Melkein valmista!</translation>
    </message>
    <message id="REGISTER_LINE2">
        <source>We're setting up your profile. This takes just a moment.</source>
        <translation>Valmistelemme profiiliasi. Tämä vie vain hetken.</translation>
    </message>
    <message id="REGISTER_EMAIL_HINT">
        <source>Your e-mail</source>
        <translation>Sähköpostisi</translation>
    </message>
    <message id="REGISTER_CONTINUE">
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message id="REGISTER_BACK">
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="LOADER_LINE1">
        <source>Preparing your words</source>
        <translation>Valmistelemme sanojasi</translation>
    </message>
    <message id="LOADER_LINE2">
        <source>This will only take a moment</source>
        <translation>Tämä vie vain hetken</translation>
    </message>
    <message id="POPUP_LOADING_TITLE">
        <source>Loading words</source>
        <translation>Ladataan sanoja</translation>
    </message>
    <message id="POPUP_LOADING_DESC">
        <source>Downloading pictures and sounds...</source>
        <translation>Ladataan kuvia ja ääniä...</translation>
    </message>
    <message id="POPUP_REGISTER_TITLE">
        <source>Creating your profile</source>
        <translation>Luodaan profiiliasi</translation>
    </message>
    <message id="POPUP_REGISTER_DESC">
        <source>Please wait a moment...</source>
        <translation>Odota hetki...</translation>
    </message>
    <message id="POPUP_RELOAD_TITLE">
        <source>Rebuild exercises?</source>
        <translation>Luodaanko harjoitukset uudelleen?</translation>
    </message>
    <message id="POPUP_RELOAD_DESC">
        <source>Today's exercises will be made again with your new settings.</source>
        <translation>Tämän päivän harjoitukset luodaan uudelleen uusilla asetuksillasi.</translation>
    </message>
    <message id="POPUP_RELOAD_SAVE">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="POPUP_RELOAD_CANCEL">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="NOTICE_OFFLINE">
        <source>No connection to the server. Tap to try again.</source>
        <translation>Ei yhteyttä palvelimeen. Yritä uudelleen napauttamalla.</translation>
    </message>
    <message id="NOTICE_NO_SPACE">
        <source>Not enough space on the device. Free some space and tap to try again.</source>
        <translation>Laitteella ei ole tarpeeksi tilaa. Vapauta tilaa ja yritä uudelleen napauttamalla.</translation>
    </message>
    <message id="PROMO_TITLE">
        <source>Your first lesson</source>
        <translation>Ensimmäinen oppituntisi</translation>
    </message>
    <message id="PROMO_TEXT">
        <source>Your words for today are ready. Let's learn the first ones right now!</source>
        <translation>Tämän päivän sanasi ovat valmiina. Opitaan ensimmäiset heti!</translation>
    </message>
    <message id="PROMO_START">
        <source>Let's go</source>
        <translation>Mennään</translation>
    </message>
    <message id="PROMO_LATER">
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message id="ADS_SPONSOR_TITLE">
        <source>Sponsored video</source>
        <translation>Sponsoroitu video</translation>
    </message>
    <message id="ADS_SPONSOR_COUNTDOWN">
        <source>Your reward in {seconds} s</source>
        <translation>Palkinto {seconds} s kuluttua</translation>
    </message>
    <message id="ADS_SPONSOR_CLOSE">
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message id="HOME_TODAY">
        <source>Today's exercises</source>
        <translation>Tämän päivän harjoitukset</translation>
    </message>
    <message id="HOME_START">
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message id="HOME_EXERCISE_WORDS">
        <source>{amount} words</source>
        <translation>{amount} sanaa</translation>
    </message>
    <message id="LESSON_TITLE">
        <source>Lesson</source>
        <translation>Oppitunti</translation>
    </message>
    <message id="LESSON_BACK">
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="IN_1_HOUR">
        <source>in 1 hour</source>
        <translation>1 tunnin kuluttua</translation>
    </message>
    <message id="IN_2_HOUR">
        <source>in 2 hours</source>
        <translation>2 tunnin kuluttua</translation>
    </message>
    <message id="IN_3_HOUR">
        <source>in 3 hours</source>
        <translation>3 tunnin kuluttua</translation>
    </message>
    <message id="IN_4_HOUR">
        <source>in 4 hours</source>
        <translation>4 tunnin kuluttua</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TITLE">
        <source>Your hearts are full!</source>
        <translation>Sydämesi ovat täynnä!</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TEXT">
        <source>All five hearts are back. Time for a lesson!</source>
        <translation>Kaikki viisi sydäntä ovat palanneet. Oppitunnin aika!</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TITLE">
        <source>New exercises are ready</source>
        <translation>Uudet harjoitukset ovat valmiina</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TEXT">
        <source>Today's new words are waiting for you.</source>
        <translation>Tämän päivän uudet sanat odottavat sinua.</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TITLE_EN">
        <source>Time for English!</source>
        <translation>Englannin aika!</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TEXT">
        <source>A few minutes a day keep your words fresh. Let's practise!</source>
        <translation>Muutama minuutti päivässä pitää sanat muistissa. Harjoitellaan!</translation>
    </message>
    <message id="TEST_BEGINNER_LOWER">
        <source>beginner</source>
        <translation>aloittelija</translation>
    </message>
    <message id="TEST_BEGINNER_UCFIRST">
        <source>Beginner</source>
        <translation>Aloittelija</translation>
    </message>
    <message id="TEST_ELEMENTARY_LOWER">
        <source>elementary</source>
        <translation>alkeet</translation>
    </message>
    <message id="TEST_ELEMENTARY_UCFIRST">
        <source>Elementary</source>
        <translation>Alkeet</translation>
    </message>
    <message id="TEST_INTERMEDIATE_LOWER">
        <source>intermediate</source>
        <translation>keskitaso</translation>
    </message>
    <message id="TEST_INTERMEDIATE_UCFIRST">
        <source>Intermediate</source>
        <translation>Keskitaso</translation>
    </message>
    <message id="TEST_ADVANCED_LOWER">
        <source>advanced</source>
        <translation>edistynyt</translation>
    </message>
    <message id="TEST_ADVANCED_UCFIRST">
        <source>Advanced</source>
        <translation>Edistynyt</translation>
    </message>
    <message id="TITLE_NEWWORD">
        <source>New word</source>
        <translation>Uusi sana</translation>
    </message>
    <message id="TITLE_CHOOSE">
        <source>Choose the right word</source>
        <translation>Valitse oikea sana</translation>
    </message>
    <message id="TITLE_LISTENWORD">
        <source>Listen and choose the translation</source>
        <translation>Kuuntele ja valitse käännös</translation>
    </message>
    <message id="TITLE_DOYOU">
        <source>Do you know this word?</source>
        <translation>Tunnetko tämän sanan?</translation>
    </message>
    <message id="TITLE_LISTENPHOTO">
        <source>Listen and choose the picture</source>
        <translation>Kuuntele ja valitse kuva</translation>
    </message>
    <message id="TITLE_FILL">
        <source>Write the word</source>
        <translation>Kirjoita sana</translation>
    </message>
    <message id="TITLE_CREATE">
        <source>Build the word</source>
        <translation>Kokoa sana</translation>
    </message>
    <message id="NEWQUESTIONMODE_GREAT">
        <source>Great!</source>
        <translation>Hienoa!</translation>
    </message>
    <message id="NEWQUESTIONMODE_STUDY">
        <source>Got it</source>
        <translation>Selvä</translation>
    </message>
    <message id="NEWQUESTIONMODE_FINISH">
        <source>Finish</source>
        <translation>Lopeta</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREAWESOME">
        <source>You're awesome!</source>
        <translation>Olet mahtava!</translation>
    </message>
    <message id="CHEERUP_GOOD_BEAUTIFUL">
        <source>Beautiful!</source>
        <translation>Kaunista!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOODJOB">
        <source>Good job!</source>
        <translation>Hyvää työtä!</translation>
    </message>
    <message id="CHEERUP_GOOD_WHATA">
        <source>What a result!</source>
        <translation>Mikä tulos!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUDID">
        <source>You did it!</source>
        <translation>Sinä onnistuit!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATS">
        <source>That's right!</source>
        <translation>Juuri niin!</translation>
    </message>
    <message id="CHEERUP_GOOD_WELLDONE">
        <source>Well done!</source>
        <translation>Hyvin tehty!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPGOING">
        <source>Keep going!</source>
        <translation>Jatka samaan malliin!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPPUSHING">
        <source>Keep pushing!</source>
        <translation>Älä hellitä!</translation>
    </message>
    <message id="CHEERUP_GOOD_OHYES">
        <source>Oh yes!</source>
        <translation>Oi kyllä!</translation>
    </message>
    <message id="CHEERUP_GOOD_CONGRATULATIONS">
        <source>Congratulations!</source>
        <translation>Onneksi olkoon!</translation>
    </message>
    <message id="CHEERUP_GOOD_THISONE">
        <source>You nailed this one!</source>
        <translation>Tämä meni nappiin!</translation>
    </message>
    <message id="CHEERUP_GOOD_NOWORDS">
        <source>No words, just wow!</source>
        <translation>Olen sanaton, vau!</translation>
    </message>
    <message id="CHEERUP_GOOD_ILOVE">
        <source>I love it!</source>
        <translation>Tästä minä pidän!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUARE">
        <source>You're on fire!</source>
        <translation>Olet liekeissä!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOOD">
        <source>Good!</source>
        <translation>Hyvä!</translation>
    </message>
    <message id="CHEERUP_GOOD_EXCELLENT">
        <source>Excellent!</source>
        <translation>Erinomaista!</translation>
    </message>
    <message id="CHEERUP_GOOD_RIGHTON">
        <source>Right on!</source>
        <translation>Aivan oikein!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATSAREAL">
        <source>That's a real success!</source>
        <translation>Tämä on todellinen menestys!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUMASTERED">
        <source>You've mastered it!</source>
        <translation>Hallitset tämän!</translation>
    </message>
    <message id="CHEERUP_GOOD_ITSPERFECT">
        <source>It's perfect!</source>
        <translation>Täydellistä!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREFANTASTIC">
        <source>You're fantastic!</source>
        <translation>Olet fantastinen!</translation>
    </message>
    <message id="CHEERUP_GOOD_GREAT">
        <source>Great!</source>
        <translation>Loistavaa!</translation>
    </message>
    <message id="CHEERUP_BAD_WHATSTHEMATTER">
        <source>What's the matter?</source>
        <translation>Mikä hätänä?</translation>
    </message>
    <message id="CHEERUP_BAD_WHATS_WRONG">
        <source>What went wrong?</source>
        <translation>Mikä meni pieleen?</translation>
    </message>
    <message id="CHEERUP_BAD_AREYOUALL">
        <source>Are you all right?</source>
        <translation>Onko kaikki hyvin?</translation>
    </message>
    <message id="CHEERUP_BAD_YOULOOK">
        <source>You look tired. Relax!</source>
        <translation>Näytät väsyneeltä. Rentoudu!</translation>
    </message>
    <message id="CHEERUP_BAD_CHEERUP">
        <source>Cheer up!</source>
        <translation>Piristy!</translation>
    </message>
    <message id="CHEERUP_BAD_CHINUP">
        <source>Chin up!</source>
        <translation>Pää pystyyn!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTSO">
        <source>It's not so bad!</source>
        <translation>Ei se niin paha ole!</translation>
    </message>
    <message id="CHEERUP_BAD_EVERYTHING">
        <source>Everything will be fine!</source>
        <translation>Kaikki järjestyy!</translation>
    </message>
    <message id="CHEERUP_BAD_LOOKON">
        <source>Look on the bright side!</source>
        <translation>Katso asian valoisaa puolta!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTTHE">
        <source>It's not the end of the world!</source>
        <translation>Ei se ole maailmanloppu!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSOK">
        <source>That's OK!</source>
        <translation>Ei se mitään!</translation>
    </message>
    <message id="CHEERUP_BAD_ITHAPPENS">
        <source>It happens!</source>
        <translation>Sattuuhan sitä!</translation>
    </message>
    <message id="CHEERUP_BAD_NOPROBLEM">
        <source>No problem!</source>
        <translation>Ei hätää!</translation>
    </message>
    <message id="CHEERUP_BAD_DONTWORRY">
        <source>Don't worry!</source>
        <translation>Älä huoli!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSALL">
        <source>That's all right!</source>
        <translation>Kaikki on hyvin!</translation>
    </message>
    <message id="CHEERUP_BAD_NEVER">
        <source>Never give up!</source>
        <translation>Älä koskaan luovuta!</translation>
    </message>
    <message id="CHEERUP_BAD_FORGET">
        <source>Forget about it!</source>
        <translation>Unohda se!</translation>
    </message>
    <message id="CHEERUP_BAD_NOHARM">
        <source>No harm done!</source>
        <translation>Ei käynyt kuinkaan!</translation>
    </message>
    <message id="CHEERUP_BAD_IQUITE">
        <source>I quite understand.</source>
        <translation>Ymmärrän hyvin.</translation>
    </message>
    <message id="CHEERUP_BAD_ITSALL">
        <source>It's all part of learning!</source>
        <translation>Se kuuluu oppimiseen!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSOK">
        <source>It's OK!</source>
        <translation>Ei haittaa!</translation>
    </message>
    <message id="MISC_DAY_MON">
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message id="MISC_DAY_TUE">
        <source>Tue</source>
        <translation>Ti</translation>
    </message>
    <message id="MISC_DAY_WED">
        <source>Wed</source>
        <translation>Ke</translation>
    </message>
    <message id="MISC_DAY_THU">
        <source>Thu</source>
        <translation>To</translation>
    </message>
    <message id="MISC_DAY_FRI">
        <source>Fri</source>
        <translation>Pe</translation>
    </message>
    <message id="MISC_DAY_SAT">
        <source>Sat</source>
        <translation>La</translation>
    </message>
    <message id="MISC_DAY_SUN">
        <source>Sun</source>
        <translation>Su</translation>
    </message>
    <message id="MISC_MONTH_JAN">
        <source>Jan</source>
        <translation>Tammi</translation>
    </message>
    <message id="MISC_MONTH_FEB">
        <source>Feb</source>
        <translation>Helmi</translation>
    </message>
    <message id="MISC_MONTH_MAR">
        <source>Mar</source>
        <translation>Maalis</translation>
    </message>
    <message id="MISC_MONTH_APR">
        <source>Apr</source>
        <translation>Huhti</translation>
    </message>
    <message id="MISC_MONTH_MAY">
        <source>May</source>
        <translation>Touko</translation>
    </message>
    <message id="MISC_MONTH_JUN">
        <source>Jun</source>
        <translation>Kesä</translation>
    </message>
    <message id="MISC_MONTH_JUL">
        <source>Jul</source>
        <translation>Heinä</translation>
    </message>
    <message id="MISC_MONTH_AUG">
        <source>Aug</source>
        <translation>Elo</translation>
    </message>
    <message id="MISC_MONTH_SEP">
        <source>Sep</source>
        <translation>Syys</translation>
    </message>
    <message id="MISC_MONTH_OCT">
        <source>Oct</source>
        <translation>Loka</translation>
    </message>
    <message id="MISC_MONTH_NOV">
        <source>Nov</source>
        <translation>Marras</translation>
    </message>
    <message id="MISC_MONTH_DEC">
        <source>Dec</source>
        <translation>Joulu</translation>
    </message>
    <message id="MISC_MONTH_JANUARY">
        <source>January</source>
        <translation>tammikuu</translation>
    </message>
    <message id="MISC_MONTH_FEBRUARY">
        <source>February</source>
        <translation>helmikuu</translation>
    </message>
    <message id="MISC_MONTH_MARCH">
        <source>March</source>
        <translation>maaliskuu</translation>
    </message>
    <message id="MISC_MONTH_APRIL">
        <source>April</source>
        <translation>huhtikuu</translation>
    </message>
    <message id="MISC_MONTH_MAY_FULL">
        <source>May</source>
        <translation>toukokuu</translation>
    </message>
    <message id="MISC_MONTH_JUNE">
        <source>June</source>
        <translation>kesäkuu</translation>
    </message>
    <message id="MISC_MONTH_JULY">
        <source>July</source>
        <translation>heinäkuu</translation>
    </message>
    <message id="MISC_MONTH_AUGUST">
        <source>August</source>
        <translation>elokuu</translation>
    </message>
    <message id="MISC_MONTH_SEPTEMBER">
        <source>September</source>
        <translation>syyskuu</translation>
    </message>
    <message id="MISC_MONTH_OCTOBER">
        <source>October</source>
        <translation>lokakuu</translation>
    </message>
    <message id="MISC_MONTH_NOVEMBER">
        <source>November</source>
        <translation>marraskuu</translation>
    </message>
    <message id="MISC_MONTH_DECEMBER">
        <source>December</source>
        <translation>joulukuu</translation>
    </message>
    <message id="GAME_EXERCSISEREPEAT">
        <source>Repeat</source>
        <translation>Toista</translation>
    </message>
    <message id="GAME_TITLES_NEW_WORDS">
        <source>New words</source>
        <translation>Uudet sanat</translation>
    </message>
    <message id="GAME_TITLES_INTERVAL_TEST">
        <source>Interval test</source>
        <translation>Kertaustesti</translation>
    </message>
    <message id="GAME_TITLES_STRUGGLING_WORDS">
        <source>Struggling words</source>
        <translation>Vaikeat sanat</translation>
    </message>
    <message id="GAME_TITLES_DICTIONARY_WORDS">
        <source>Dictionary words</source>
        <translation>Sanakirjan sanat</translation>
    </message>
    <message id="GAME_TITLES_POPULAR_WORDS">
        <source>Popular words</source>
        <translation>Suositut sanat</translation>
    </message>
    <message id="SETTINGS_VOICE_MALE">
        <source>Male</source>
        <translation>Miesääni</translation>
    </message>
    <message id="SETTINGS_VOICE_FEMALE">
        <source>Female</source>
        <translation>Naisääni</translation>
    </message>
    <message id="SETTINGS_VOICE_MIXED">
        <source>Mixed</source>
        <translation>Sekoitettu</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_British">
        <source>British</source>
        <translation>Brittiläinen</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_US">
        <source>American</source>
        <translation>Amerikkalainen</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_MIXED">
        <source>Mixed</source>
        <translation>Sekoitettu</translation>
    </message>
    <message id="GAME_WORDS">
        <source>words</source>
        <translation>sanaa</translation>
    </message>
    <message id="WORDS">
        <source>words</source>
        <translation>sanaa</translation>
    </message>
    <message id="DICTIONARIES">
        <source>dictionaries</source>
        <translation>sanakirjaa</translation>
    </message>
    <message id="GAME_DICTIONARYNAME2">
        <source>My dictionary</source>
        <translation>Oma sanakirjani</translation>
    </message>
</context>
</TS>
