<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name></name>
    <message id="SPLASH_TITLE">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SPLASH_SUBTITLE">
        <source>Learn English words every day</source>
        <translation>Tanulj angol szavakat minden nap</translation>
    </message>
    <message id="INTRO_TITLE_1">
        <source>New words every day</source>
        <translation>Új szavak minden nap</translation>
    </message>
    <message id="INTRO_DESC_1">
        <source>Every day you get fresh words picked for your level.</source>
        <translation>Minden nap új, a szintedhez válogatott szavakat kapsz.</translation>
    </message>
    <message id="INTRO_TITLE_2">
        <source>Short lessons</source>
        <translation>Rövid leckék</translation>
    </message>
    <message id="INTRO_DESC_2">
        <source>Learn each word with a picture, its sound and a translation in just a few minutes.</source>
        <translation>Tanuld meg a szavakat képpel, kiejtéssel és fordítással, pár perc alatt.</translation>
    </message>
    <message id="INTRO_TITLE_3">
        <source>Stay motivated</source>
        <translation>Maradj lendületben</translation>
    </message>
    <message id="INTRO_DESC_3">
        <source>Keep your streak, collect crowns and climb the leaderboard.</source>
        <translation>Tartsd meg a sorozatod, gyűjts koronákat, és lépj feljebb a ranglistán.</translation>
    </message>
    <message id="INTRO_TITLE_4">
        <source>Your dictionaries</source>
        <translation>A szótáraid</translation>
    </message>
    <message id="INTRO_DESC_4">
        <source>Make your own dictionaries or pick one of the ready-made ones.</source>
        <translation>Készíts saját szótárakat, vagy válassz egy kész szótárat.</translation>
    </message>
    <message id="INTRO_START">
        <source>Start</source>
        <translation>Kezdés</translation>
    </message>
    <message id="LANGUAGE_TITLE">
        <source>Choose your native language</source>
        <translation>Válaszd ki az anyanyelved</translation>
    </message>
    <message id="LANGUAGE_CONTINUE">
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message id="LANGUAGE_SKIP_TEST">
        <source>I'm a beginner, skip the test</source>
        <translation>Kezdő vagyok, kihagyom a tesztet</translation>
    </message>
    <message id="LEVEL_TITLE">
        <source>How well do you know English?</source>
        <translation>Milyen jól tudsz angolul?</translation>
    </message>
    <message id="LEVEL_BEGINNER">
        <source>Beginner</source>
        <translation>Kezdő</translation>
    </message>
    <message id="LEVEL_ELEMENTARY">
        <source>Elementary</source>
        <translation>Alapfok</translation>
    </message>
    <message id="LEVEL_INTERMEDIATE">
        <source>Intermediate</source>
        <translation>Középfok</translation>
    </message>
    <message id="LEVEL_ADVANCED">
        <source>Advanced</source>
        <translation>Haladó</translation>
    </message>
    <message id="LEVEL_IDONTKNOW">
        <source>I don't know</source>
        <translation>Nem tudom</translation>
    </message>
    <message id="TEST_MANUAL_TITLE">
        <source>Placement test</source>
        <translation>Szintfelmérő teszt</translation>
    </message>
    <message id="TEST_MANUAL_TEXT">
        <source>20 questions.
Pick the translation of the word in bold.
You have 60 seconds for each question.</source>
        <translation>20 kérdés.
Válaszd ki a félkövér szó fordítását.
Minden kérdésre 60 másodperced van.</translation>
    </message>
    <message id="TEST_MANUAL_START">
        <source>Start the test</source>
        <translation>Teszt indítása</translation>
    </message>
    <message id="TEST_QUESTION_COUNTER">
        <source>{question_id}/{total_questions}</source>
        <translation>{question_id}/{total_questions}</translation>
    </message>
    <message id="TEST_NEXT">
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message id="TEST_LEAVE">
        <source>Leave the test</source>
        <translation>Kilépés a tesztből</translation>
    </message>
    <message id="TEST_CHOOSE_TRANSLATION">
        <source>Choose the translation</source>
        <translation>Válaszd ki a fordítást</translation>
    </message>
    <message id="TEST_RESULT_TITLE">
        <source>Test complete!</source>
        <translation>Kész a teszt!</translation>
    </message>
    <message id="TEST_RESULT_LEVEL">
        <source>Your English level is {level}</source>
        <translation>Az angoltudásod szintje: {level}</translation>
    </message>
    <message id="TEST_RESULT_THANKS">
        <source>Thank you! Your lessons will match your level.</source>
        <translation>Köszönjük! A leckéid a szintedhez igazodnak.</translation>
    </message>
    <message id="TEST_RESULT_START">
        <source>Start learning</source>
        <translation>Kezdjük a tanulást</translation>
    </message>
    <message id="TEST_RESULT_SHOW_ANSWERS">
        <source>Show answers</source>
        <translation>Válaszok megtekintése</translation>
    </message>
    <message id="TEST_RESULT_REPEAT">
        <source>Take the test again</source>
        <translation>Teszt újra</translation>
    </message>
    <message id="TEST_ANSWERS_TITLE">
        <source>Your answers</source>
        <translation>A válaszaid</translation>
    </message>
    <message id="TEST_ANSWERS_MISTAKES">
        <source>Mistakes: {total_mistakes} of {total_questions}</source>
        <translation>Hibák: {total_mistakes} / {total_questions}</translation>
    </message>
    <message id="TEST_ANSWER_ID">
        <source>{id}.</source>
        <translation>{id}.</translation>
    </message>
    <message id="TEST_ANSWER_USER">
        <source>Your answer: {user_answer}</source>
        <translation>A válaszod: {user_answer}</translation>
    </message>
    <message id="TEST_ANSWER_CORRECT">
        <source>Correct answer: {correct_answer}</source>
        <translation>Helyes válasz: {correct_answer}</translation>
    </message>
    <message id="REGISTER_LINE1">
        <source>Almost there!</source>
        <translation>Mindjárt kész!</translation>
    </message>
    <message id="REGISTER_LINE2">
        <source>We're setting up your profile. This takes just a moment.</source>
        <translation>Beállítjuk a profilodat. Ez csak egy pillanat.</translation>
    </message>
    <message id="REGISTER_EMAIL_HINT">
        <source>Your e-mail</source>
        <translation>E-mail-címed</translation>
    </message>
    <message id="REGISTER_CONTINUE">
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message id="REGISTER_BACK">
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message id="LOADER_LINE1">
        <source>Preparing your words</source>
        <translation>Készülnek a szavaid</translation>
    </message>
    <message id="LOADER_LINE2">
        <source>This will only take a moment</source>
        <translation>Csak egy pillanat</translation>
    </message>
    <message id="POPUP_LOADING_TITLE">
        <source>Loading words</source>
        <translation>Szavak betöltése</translation>
    </message>
    <message id="POPUP_LOADING_DESC">
        <source>Downloading pictures and sounds...</source>
        <translation>Képek és hangok letöltése...</translation>
    </message>
    <message id="POPUP_REGISTER_TITLE">
        <source>Creating your profile</source>
        <translation>Profil létrehozása</translation>
    </message>
    <message id="POPUP_REGISTER_DESC">
        <source>Please wait a moment...</source>
        <translation>Várj egy kicsit...</translation>
    </message>
    <message id="POPUP_RELOAD_TITLE">
        <source>Rebuild exercises?</source>
        <translation>Újra összeállítsuk a gyakorlatokat?</translation>
    </message>
    <message id="POPUP_RELOAD_DESC">
        <source>Today's exercises will be made again with your new settings.</source>
        <translation>A mai gyakorlatok az új beállításaiddal újra elkészülnek.</translation>
    </message>
    <message id="POPUP_RELOAD_SAVE">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="POPUP_RELOAD_CANCEL">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="NOTICE_OFFLINE">
        <source>No connection to the server. Tap to try again.</source>
        <translation>Nincs kapcsolat a szerverrel. Koppints az újrapróbáláshoz.</translation>
    </message>
    <message id="NOTICE_NO_SPACE">
        <source>Not enough space on the device. Free some space and tap to try again.</source>
        <translation>Nincs elég hely az eszközön. Szabadíts fel helyet, és koppints az újrapróbáláshoz.</translation>
    </message>
    <message id="PROMO_TITLE">
        <source>Your first lesson</source>
        <translation>Az első leckéd</translation>
    </message>
    <message id="PROMO_TEXT">
        <source>Your words for today are ready. Let's learn the first ones right now!</source>
        <translation>Elkészültek a mai szavaid. Tanuljuk meg az elsőket most rögtön!</translation>
    </message>
    <message id="PROMO_START">
        <source>Let's go</source>
        <translation>Gyerünk</translation>
    </message>
    <message id="PROMO_LATER">
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message id="ADS_SPONSOR_TITLE">
        <source>Sponsored video</source>
        <translation>Szponzorált videó</translation>
    </message>
    <message id="ADS_SPONSOR_COUNTDOWN">
        <source>Your reward in {seconds} s</source>
        <translation>Jutalmad {seconds} mp múlva</translation>
    </message>
    <message id="ADS_SPONSOR_CLOSE">
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message id="HOME_TODAY">
        <source>Today's exercises</source>
        <translation>Mai gyakorlatok</translation>
    </message>
    <message id="HOME_START">
        <source>Start</source>
        <translation>Kezdés</translation>
    </message>
    <message id="HOME_EXERCISE_WORDS">
        <source>{amount} words</source>
        <translation>{amount} szó</translation>
    </message>
    <message id="LESSON_TITLE">
        <source>Lesson</source>
        <translation>Lecke</translation>
    </message>
    <message id="LESSON_BACK">
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message id="IN_1_HOUR">
        <source>in 1 hour</source>
        <translation>1 óra múlva</translation>
    </message>
    <message id="IN_2_HOUR">
        <source>in 2 hours</source>
        <translation>2 óra múlva</translation>
    </message>
    <message id="IN_3_HOUR">
        <source>in 3 hours</source>
        <translation>3 óra múlva</translation>
    </message>
    <message id="IN_4_HOUR">
        <source>in 4 hours</source>
        <translation>4 óra múlva</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TITLE">
        <source>Your hearts are full!</source>
        <translation>Újra tele vannak a szíveid!</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TEXT">
        <source>All five hearts are back. Time for a lesson!</source>
        <translation>Mind az öt szíved visszatért. Itt az idő egy leckére!</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TITLE">
        <source>New exercises are ready</source>
        <translation>Új gyakorlatok várnak</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TEXT">
        <source>Today's new words are waiting for you.</source>
        <translation>A mai új szavak már várnak rád.</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TITLE_EN">
        <source>Time for English!</source>
        <translation>Angolra fel!</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TEXT">
        <source>A few minutes a day keep your words fresh. Let's practise!</source>
        <translation>Napi pár perc, és a szavak frissek maradnak. Gyakoroljunk!</translation>
    </message>
    <message id="TEST_BEGINNER_LOWER">
        <source>beginner</source>
        <translation>kezdő</translation>
    </message>
    <message id="TEST_BEGINNER_UCFIRST">
        <source>Beginner</source>
        <translation>Kezdő</translation>
    </message>
    <message id="TEST_ELEMENTARY_LOWER">
        <source>elementary</source>
        <translation>alapfok</translation>
    </message>
    <message id="TEST_ELEMENTARY_UCFIRST">
        <source>Elementary</source>
        <translation>Alapfok</translation>
    </message>
    <message id="TEST_INTERMEDIATE_LOWER">
        <source>intermediate</source>
        <translation>középfok</translation>
    </message>
    <message id="TEST_INTERMEDIATE_UCFIRST">
        <source>Intermediate</source>
        <translation>Középfok</translation>
    </message>
    <message id="TEST_ADVANCED_LOWER">
        <source>advanced</source>
        <translation>haladó</translation>
    </message>
    <message id="TEST_ADVANCED_UCFIRST">
        <source>Advanced</source>
        <translation>Haladó</translation>
    </message>
    <message id="TITLE_NEWWORD">
        <source>New word</source>
        <translation>Új szó</translation>
    </message>
    <message id="TITLE_CHOOSE">
        <source>Choose the right word</source>
        <translation>Válaszd ki a helyes szót</translation>
    </message>
    <message id="TITLE_LISTENWORD">
        <source>Listen and choose the translation</source>
        <translation>Hallgasd meg, és válaszd ki a fordítást</translation>
    </message>
    <message id="TITLE_DOYOU">
        <source>Do you know this word?</source>
        <translation>Ismered ezt a szót?</translation>
    </message>
    <message id="TITLE_LISTENPHOTO">
        <source>Listen and choose the picture</source>
        <translation>Hallgasd meg, és válaszd ki a képet</translation>
    </message>
    <message id="TITLE_FILL">
        <source>Write the word</source>
        <translation>Írd be a szót</translation>
    </message>
    <message id="TITLE_CREATE">
        <source>Build the word</source>
        <translation>Rakd össze a szót</translation>
    </message>
    <message id="NEWQUESTIONMODE_GREAT">
        <source>Great!</source>
        <translation>Szuper!</translation>
    </message>
    <message id="NEWQUESTIONMODE_STUDY">
        <source>Got it</source>
        <translation>Értem</translation>
    </message>
    <message id="NEWQUESTIONMODE_FINISH">
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREAWESOME">
        <source>You're awesome!</source>
        <translation>Fantasztikus vagy!</translation>
    </message>
    <message id="CHEERUP_GOOD_BEAUTIFUL">
        <source>Beautiful!</source>
        <translation>Gyönyörű!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOODJOB">
        <source>Good job!</source>
        <translation>Szép munka!</translation>
    </message>
    <message id="CHEERUP_GOOD_WHATA">
        <source>What a result!</source>
        <translation>Micsoda eredmény!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUDID">
        <source>You did it!</source>
        <translation>Sikerült!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATS">
        <source>That's right!</source>
        <translation>Pontosan!</translation>
    </message>
    <message id="CHEERUP_GOOD_WELLDONE">
        <source>Well done!</source>
        <translation>Ügyes vagy!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPGOING">
        <source>Keep going!</source>
        <translation>Csak így tovább!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPPUSHING">
        <source>Keep pushing!</source>
        <translation>Ne állj meg!</translation>
    </message>
    <message id="CHEERUP_GOOD_OHYES">
        <source>Oh yes!</source>
        <translation>Ó, igen!</translation>
    </message>
    <message id="CHEERUP_GOOD_CONGRATULATIONS">
        <source>Congratulations!</source>
        <translation>Gratulálok!</translation>
    </message>
    <message id="CHEERUP_GOOD_THISONE">
        <source>You nailed this one!</source>
        <translation>Ezt aztán tudod!</translation>
    </message>
    <message id="CHEERUP_GOOD_NOWORDS">
        <source>No words, just wow!</source>
        <translation>Nincs rá szó, egyszerűen hűha!</translation>
    </message>
    <message id="CHEERUP_GOOD_ILOVE">
        <source>I love it!</source>
        <translation>Imádom!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUARE">
        <source>You're on fire!</source>
        <translation>Elemedben vagy!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOOD">
        <source>Good!</source>
        <translation>Jó!</translation>
    </message>
    <message id="CHEERUP_GOOD_EXCELLENT">
        <source>Excellent!</source>
        <translation>Kiváló!</translation>
    </message>
    <message id="CHEERUP_GOOD_RIGHTON">
        <source>Right on!</source>
        <translation>Telitalálat!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATSAREAL">
        <source>That's a real success!</source>
        <translation>Ez igazi siker!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUMASTERED">
        <source>You've mastered it!</source>
        <translation>Ezt a szót már tudod!</translation>
    </message>
    <message id="CHEERUP_GOOD_ITSPERFECT">
        <source>It's perfect!</source>
        <translation>Tökéletes!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREFANTASTIC">
        <source>You're fantastic!</source>
        <translation>Elképesztő vagy!</translation>
    </message>
    <message id="CHEERUP_GOOD_GREAT">
        <source>Great!</source>
        <translation>Nagyszerű!</translation>
    </message>
    <message id="CHEERUP_BAD_WHATSTHEMATTER">
        <source>What's the matter?</source>
        <translation>Mi a baj?</translation>
    </message>
    <message id="CHEERUP_BAD_WHATS_WRONG">
        <source>What went wrong?</source>
        <translation>Mi ment félre?</translation>
    </message>
    <message id="CHEERUP_BAD_AREYOUALL">
        <source>Are you all right?</source>
        <translation>Minden rendben?</translation>
    </message>
    <message id="CHEERUP_BAD_YOULOOK">
        <source>You look tired. Relax!</source>
        <translation>Fáradtnak tűnsz. Lazíts egy kicsit!</translation>
    </message>
    <message id="CHEERUP_BAD_CHEERUP">
        <source>Cheer up!</source>
        <translation>Fel a fejjel!</translation>
    </message>
    <message id="CHEERUP_BAD_CHINUP">
        <source>Chin up!</source>
        <translation>Ne csüggedj!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTSO">
        <source>It's not so bad!</source>
        <translation>Nem olyan vészes!</translation>
    </message>
    <message id="CHEERUP_BAD_EVERYTHING">
        <source>Everything will be fine!</source>
        <translation>Minden rendbe jön!</translation>
    </message>
    <message id="CHEERUP_BAD_LOOKON">
        <source>Look on the bright side!</source>
        <translation>Nézd a jó oldalát!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTTHE">
        <source>It's not the end of the world!</source>
        <translation>Nem dől össze a világ!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSOK">
        <source>That's OK!</source>
        <translation>Semmi gond!</translation>
    </message>
    <message id="CHEERUP_BAD_ITHAPPENS">
        <source>It happens!</source>
        <translation>Előfordul!</translation>
    </message>
    <message id="CHEERUP_BAD_NOPROBLEM">
        <source>No problem!</source>
        <translation>Nem probléma!</translation>
    </message>
    <message id="CHEERUP_BAD_DONTWORRY">
        <source>Don't worry!</source>
        <translation>Ne aggódj!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSALL">
        <source>That's all right!</source>
        <translation>Így is jó!</translation>
    </message>
    <message id="CHEERUP_BAD_NEVER">
        <source>Never give up!</source>
        <translation>Soha ne add fel!</translation>
    </message>
    <message id="CHEERUP_BAD_FORGET">
        <source>Forget about it!</source>
        <translation>Felejtsd el!</translation>
    </message>
    <message id="CHEERUP_BAD_NOHARM">
        <source>No harm done!</source>
        <translation>Nem történt semmi!</translation>
    </message>
    <message id="CHEERUP_BAD_IQUITE">
        <source>I quite understand.</source>
        <translation>Teljesen megértelek.</translation>
    </message>
    <message id="CHEERUP_BAD_ITSALL">
        <source>It's all part of learning!</source>
        <translation>Ez is a tanulás része!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSOK">
        <source>It's OK!</source>
        <translation>Rendben van!</translation>
    </message>
    <message id="MISC_DAY_MON">
        <source>Mon</source>
        <translation>H</translation>
    </message>
    <message id="MISC_DAY_TUE">
        <source>Tue</source>
        <translation>K</translation>
    </message>
    <message id="MISC_DAY_WED">
        <source>Wed</source>
        <translation>Sze</translation>
    </message>
    <message id="MISC_DAY_THU">
        <source>Thu</source>
        <translation>Cs</translation>
    </message>
    <message id="MISC_DAY_FRI">
        <source>Fri</source>
        <translation>P</translation>
    </message>
    <message id="MISC_DAY_SAT">
        <source>Sat</source>
        <translation>Szo</translation>
    </message>
    <message id="MISC_DAY_SUN">
        <source>Sun</source>
        <translation>V</translation>
    </message>
    <message id="MISC_MONTH_JAN">
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message id="MISC_MONTH_FEB">
        <source>Feb</source>
        <translation>febr.</translation>
    </message>
    <message id="MISC_MONTH_MAR">
        <source>Mar</source>
        <translation>márc.</translation>
    </message>
    <message id="MISC_MONTH_APR">
        <source>Apr</source>
        <translation>ápr.</translation>
    </message>
    <message id="MISC_MONTH_MAY">
        <source>May</source>
        <translation>máj.</translation>
    </message>
    <message id="MISC_MONTH_JUN">
        <source>Jun</source>
        <translation>jún.</translation>
    </message>
    <message id="MISC_MONTH_JUL">
        <source>Jul</source>
        <translation>júl.</translation>
    </message>
    <message id="MISC_MONTH_AUG">
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message id="MISC_MONTH_SEP">
        <source>Sep</source>
        <translation>szept.</translation>
    </message>
    <message id="MISC_MONTH_OCT">
        <source>Oct</source>
        <translation>okt.</translation>
    </message>
    <message id="MISC_MONTH_NOV">
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message id="MISC_MONTH_DEC">
        <source>Dec</source>
        <translation>dec.</translation>
    </message>
    <message id="MISC_MONTH_JANUARY">
        <source>January</source>
        <translation>január</translation>
    </message>
    <message id="MISC_MONTH_FEBRUARY">
        <source>February</source>
        <translation>február</translation>
    </message>
    <message id="MISC_MONTH_MARCH">
        <source>March</source>
        <translation>március</translation>
    </message>
    <message id="MISC_MONTH_APRIL">
        <source>April</source>
        <translation>április</translation>
    </message>
    <message id="MISC_MONTH_MAY_FULL">
        <source>May</source>
        <translation>május</translation>
    </message>
    <message id="MISC_MONTH_JUNE">
        <source>June</source>
        <translation>június</translation>
    </message>
    <message id="MISC_MONTH_JULY">
        <source>July</source>
        <translation>július</translation>
    </message>
    <message id="MISC_MONTH_AUGUST">
        <source>August</source>
        <translation>augusztus</translation>
    </message>
    <message id="MISC_MONTH_SEPTEMBER">
        <source>September</source>
        <translation>szeptember</translation>
    </message>
    <message id="MISC_MONTH_OCTOBER">
        <source>October</source>
        <translation>október</translation>
    </message>
    <message id="MISC_MONTH_NOVEMBER">
        <source>November</source>
        <translation>november</translation>
    </message>
    <message id="MISC_MONTH_DECEMBER">
        <source>December</source>
        <translation>december</translation>
    </message>
    <message id="GAME_EXERCSISEREPEAT">
        <source>Repeat</source>
        <translation>Ismétlés</translation>
    </message>
    <message id="GAME_TITLES_NEW_WORDS">
        <source>New words</source>
        <translation>Új szavak</translation>
    </message>
    <message id="GAME_TITLES_INTERVAL_TEST">
        <source>Interval test</source>
        <translation>Ismétlő teszt</translation>
    </message>
    <message id="GAME_TITLES_STRUGGLING_WORDS">
        <source>Struggling words</source>
        <translation>Nehéz szavak</translation>
    </message>
    <message id="GAME_TITLES_DICTIONARY_WORDS">
        <source>Dictionary words</source>
        <translation>Szótár szavai</translation>
    </message>
    <message id="GAME_TITLES_POPULAR_WORDS">
        <source>Popular words</source>
        <translation>Népszerű szavak</translation>
    </message>
    <message id="SETTINGS_VOICE_MALE">
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message id="SETTINGS_VOICE_FEMALE">
        <source>Female</source>
        <translation>Női</translation>
    </message>
    <message id="SETTINGS_VOICE_MIXED">
        <source>Mixed</source>
        <translation>Vegyes</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_British">
        <source>British</source>
        <translation>Brit</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_US">
        <source>American</source>
        <translation>Amerikai</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_MIXED">
        <source>Mixed</source>
        <translation>Vegyes</translation>
    </message>
    <message id="GAME_WORDS">
        <source>words</source>
        <translation>szó</translation>
    </message>
    <message id="WORDS">
        <source>words</source>
        <translation>szó</translation>
    </message>
    <message id="DICTIONARIES">
        <source>dictionaries</source>
        <translation>szótár</translation>
    </message>
    <message id="GAME_DICTIONARYNAME2">
        <source>My dictionary</source>
        <translation>Saját szótáram</translation>
    </message>
</context>
</TS>
