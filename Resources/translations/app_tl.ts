<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tl">
<context>
    <name></name>
    <message id="SPLASH_TITLE">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SPLASH_SUBTITLE">
        <source>Learn English words every day</source>
        <translation>Matuto ng mga salitang Ingles araw-araw</translation>
    </message>
    <message id="INTRO_TITLE_1">
        <source>New words every day</source>
        <translation>Mga bagong salita araw-araw</translation>
    </message>
    <message id="INTRO_DESC_1">
        <source>Every day you get fresh words picked for your level.</source>
        <translation>Araw-araw kang makakatanggap ng mga bagong salitang pinili para sa antas mo.</translation>
    </message>
    <message id="INTRO_TITLE_2">
        <source>Short lessons</source>
        <translation>Maiikling aralin</translation>
    </message>
    <message id="INTRO_DESC_2">
        <source>Learn each word with a picture, its sound and a translation in just a few minutes.</source>
        <translation>Matutunan ang bawat salita gamit ang larawan, tunog at salin sa loob lang ng ilang minuto.</translation>
    </message>
    <message id="INTRO_TITLE_3">
        <source>Stay motivated</source>
        <translation>Manatiling ganado</translation>
    </message>
    <message id="INTRO_DESC_3">
        <source>Keep your streak, collect crowns and climb the leaderboard.</source>
        <translation>Panatilihin ang streak mo, mangolekta ng mga korona at umakyat sa leaderboard.</translation>
    </message>
    <message id="INTRO_TITLE_4">
        <source>Your dictionaries</source>
        <translation>Ang mga diksiyonaryo mo</translation>
    </message>
    <message id="INTRO_DESC_4">
        <source>Make your own dictionaries or pick one of the ready-made ones.</source>
        <translation>Gumawa ng sarili mong mga diksiyonaryo o pumili ng isa sa mga handa na.</translation>
    </message>
    <message id="INTRO_START">
        <source>Start</source>
        <translation>Simulan</translation>
    </message>
    <message id="LANGUAGE_TITLE">
        <source>Choose your native language</source>
        <translation>Piliin ang iyong katutubong wika</translation>
    </message>
    <message id="LANGUAGE_CONTINUE">
        <source>Continue</source>
        <translation>Magpatuloy</translation>
    </message>
    <message id="LANGUAGE_SKIP_TEST">
        <source>I'm a beginner, skip the test</source>
        <translation>Baguhan ako, laktawan ang pagsusulit</translation>
    </message>
    <message id="LEVEL_TITLE">
        <source>How well do you know English?</source>
        <translation>Gaano ka kahusay sa Ingles?</translation>
    </message>
    <message id="LEVEL_BEGINNER">
        <source>Beginner</source>
        <translation>Baguhan</translation>
    </message>
    <message id="LEVEL_ELEMENTARY">
        <source>Elementary</source>
        <translation>Elementarya</translation>
    </message>
    <message id="LEVEL_INTERMEDIATE">
        <source>Intermediate</source>
        <translation>Katamtaman</translation>
    </message>
    <message id="LEVEL_ADVANCED">
        <source>Advanced</source>
        <translation>Mahusay</translation>
    </message>
    <message id="LEVEL_IDONTKNOW">
        <source>I don't know</source>
        <translation>Hindi ko alam</translation>
    </message>
    <message id="TEST_MANUAL_TITLE">
        <source>Placement test</source>
        <translation>Pagsusulit sa antas</translation>
    </message>
    <message id="TEST_MANUAL_TEXT">
        <source>20 questions.
Pick the translation of the word in bold.
You have 60 seconds for each question.</source>
        <translation>20 tanong.
Piliin ang salin ng salitang naka-bold.
May 60 segundo ka para sa bawat tanong.</translation>
    </message>
    <message id="TEST_MANUAL_START">
        <source>Start the test</source>
        <translation>Simulan ang pagsusulit</translation>
    </message>
    <message id="TEST_QUESTION_COUNTER">
        <source>{question_id}/{total_questions}</source>
        <translation>{question_id}/{total_questions}</translation>
    </message>
    <message id="TEST_NEXT">
        <source>Next</source>
        <translation>Susunod</translation>
    </message>
    <message id="TEST_LEAVE">
        <source>Leave the test</source>
        <translation>Umalis sa pagsusulit</translation>
    </message>
    <message id="TEST_CHOOSE_TRANSLATION">
        <source>Choose the translation</source>
        <translation>Piliin ang salin</translation>
    </message>
    <message id="TEST_RESULT_TITLE">
        <source>Test complete!</source>
        <translation>Tapos na ang pagsusulit!</translation>
    </message>
    <message id="TEST_RESULT_LEVEL">
        <source>Your English level is {level}</source>
        <translation>Ang antas mo sa Ingles ay {level}</translation>
    </message>
    <message id="TEST_RESULT_THANKS">
        <source>Thank you! Your lessons will match your level.</source>
        <translation>Salamat! Itutugma ang mga aralin mo sa antas mo.</translation>
    </message>
    <message id="TEST_RESULT_START">
        <source>Start learning</source>
        <translation>Magsimulang matuto</translation>
    </message>
    <message id="TEST_RESULT_SHOW_ANSWERS">
        <source>Show answers</source>
        <translation>Ipakita ang mga sagot</translation>
    </message>
    <message id="TEST_RESULT_REPEAT">
        <source>Take the test again</source>
        <translation>Ulitin ang pagsusulit</translation>
    </message>
    <message id="TEST_ANSWERS_TITLE">
        <source>Your answers</source>
        <translation>Ang mga sagot mo</translation>
    </message>
    <message id="TEST_ANSWERS_MISTAKES">
        <source>Mistakes: {total_mistakes} of {total_questions}</source>
        <translation>Mga mali: {total_mistakes} sa {total_questions}</translation>
    </message>
    <message id="TEST_ANSWER_ID">
        <source>{id}.</source>
        <translation>{id}.</translation>
    </message>
    <message id="TEST_ANSWER_USER">
        <source>Your answer: {user_answer}</source>
        <translation>Sagot mo: {user_answer}</translation>
    </message>
    <message id="TEST_ANSWER_CORRECT">
        <source>Correct answer: {correct_answer}</source>
        <translation>Tamang sagot: {correct_answer}</translation>
    </message>
    <message id="REGISTER_LINE1">
        <source>Almost there!</source>
        <translation>Malapit na!</translation>
    </message>
    <message id="REGISTER_LINE2">
        <source>We're setting up your profile. This takes just a moment.</source>
        <translation>Inihahanda namin ang profile mo. Sandali lang ito.</translation>
    </message>
    <message id="REGISTER_EMAIL_HINT">
        <source>Your e-mail</source>
        <translation>Ang e-mail mo</translation>
    </message>
    <message id="REGISTER_CONTINUE">
        <source>Continue</source>
        <translation>Magpatuloy</translation>
    </message>
    <message id="REGISTER_BACK">
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message id="LOADER_LINE1">
        <source>Preparing your words</source>
        <translation>Inihahanda ang mga salita mo</translation>
    </message>
    <message id="LOADER_LINE2">
        <source>This will only take a moment</source>
        <translation>Sandali lang ito</translation>
    </message>
    <message id="POPUP_LOADING_TITLE">
        <source>Loading words</source>
        <translation>Nilo-load ang mga salita</translation>
    </message>
    <message id="POPUP_LOADING_DESC">
        <source>Downloading pictures and sounds...</source>
        <translation>Dina-download ang mga larawan at tunog...</translation>
    </message>
    <message id="POPUP_REGISTER_TITLE">
        <source>Creating your profile</source>
        <translation>Ginagawa ang profile mo</translation>
    </message>
    <message id="POPUP_REGISTER_DESC">
        <source>Please wait a moment...</source>
        <translation>Maghintay lang sandali...</translation>
    </message>
    <message id="POPUP_RELOAD_TITLE">
        <source>Rebuild exercises?</source>
        <translation>Gawin muli ang mga ehersisyo?</translation>
    </message>
    <message id="POPUP_RELOAD_DESC">
        <source>Today's exercises will be made again with your new settings.</source>
        <translation>Gagawin muli ang mga ehersisyo ngayong araw gamit ang mga bago mong setting.</translation>
    </message>
    <message id="POPUP_RELOAD_SAVE">
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message id="POPUP_RELOAD_CANCEL">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="NOTICE_OFFLINE">
        <source>No connection to the server. Tap to try again.</source>
        <translation>Walang koneksyon sa server. I-tap para subukang muli.</translation>
    </message>
    <message id="NOTICE_NO_SPACE">
        <source>Not enough space on the device. Free some space and tap to try again.</source>
        <translation>Kulang ang espasyo sa device. Magbakante ng espasyo at i-tap para subukang muli.</translation>
    </message>
    <message id="PROMO_TITLE">
        <source>Your first lesson</source>
        <translation>Ang una mong aralin</translation>
    </message>
    <message id="PROMO_TEXT">
        <source>Your words for today are ready. Let's learn the first ones right now!</source>
        <translation>Handa na ang mga salita mo para ngayong araw. Pag-aralan natin ang mga una ngayon din!</translation>
    </message>
    <message id="PROMO_START">
        <source>Let's go</source>
        <translation>Tara na</translation>
    </message>
    <message id="PROMO_LATER">
        <source>Later</source>
        <translation>Mamaya</translation>
    </message>
    <message id="ADS_SPONSOR_TITLE">
        <source>Sponsored video</source>
        <translation>Sponsored na video</translation>
    </message>
    <message id="ADS_SPONSOR_COUNTDOWN">
        <source>Your reward in {seconds} s</source>
        <translation>Gantimpala mo sa loob ng {seconds} s</translation>
    </message>
    <message id="ADS_SPONSOR_CLOSE">
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message id="HOME_TODAY">
        <source>Today's exercises</source>
        <translation>Mga ehersisyo ngayong araw</translation>
    </message>
    <message id="HOME_START">
        <source>Start</source>
        <translation>Simulan</translation>
    </message>
    <message id="HOME_EXERCISE_WORDS">
        <source>{amount} words</source>
        <translation>{amount} salita</translation>
    </message>
    <message id="LESSON_TITLE">
        <source>Lesson</source>
        <translation>Aralin</translation>
    </message>
    <message id="LESSON_BACK">
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message id="IN_1_HOUR">
        <source>in 1 hour</source>
        <translation>sa loob ng 1 oras</translation>
    </message>
    <message id="IN_2_HOUR">
        <source>in 2 hours</source>
        <translation>sa loob ng 2 oras</translation>
    </message>
    <message id="IN_3_HOUR">
        <source>in 3 hours</source>
        <translation>sa loob ng 3 oras</translation>
    </message>
    <message id="IN_4_HOUR">
        <source>in 4 hours</source>
        <translation>sa loob ng 4 oras</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TITLE">
        <source>Your hearts are full!</source>
        <translation>Puno na ang mga puso mo!</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TEXT">
        <source>All five hearts are back. Time for a lesson!</source>
        <translation>Bumalik na ang limang puso. Oras na para sa aralin!</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TITLE">
        <source>New exercises are ready</source>
        <translation>Handa na ang mga bagong ehersisyo</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TEXT">
        <source>Today's new words are waiting for you.</source>
        <translation>Naghihintay sa iyo ang mga bagong salita ngayong araw.</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TITLE_EN">
        <source>Time for English!</source>
        <translation>Oras na para sa Ingles!</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TEXT">
        <source>A few minutes a day keep your words fresh. Let's practise!</source>
        <translation>Ilang minuto lang araw-araw para hindi makalimutan ang mga salita. Mag-ensayo tayo!</translation>
    </message>
    <message id="TEST_BEGINNER_LOWER">
        <source>beginner</source>
        <translation>baguhan</translation>
    </message>
    <message id="TEST_BEGINNER_UCFIRST">
        <source>Beginner</source>
        <translation>Baguhan</translation>
    </message>
    <message id="TEST_ELEMENTARY_LOWER">
        <source>elementary</source>
        <translation>elementarya</translation>
    </message>
    <message id="TEST_ELEMENTARY_UCFIRST">
        <source>Elementary</source>
        <translation>Elementarya</translation>
    </message>
    <message id="TEST_INTERMEDIATE_LOWER">
        <source>intermediate</source>
        <translation>katamtaman</translation>
    </message>
    <message id="TEST_INTERMEDIATE_UCFIRST">
        <source>Intermediate</source>
        <translation>Katamtaman</translation>
    </message>
    <message id="TEST_ADVANCED_LOWER">
        <source>advanced</source>
        <translation>mahusay</translation>
    </message>
    <message id="TEST_ADVANCED_UCFIRST">
        <source>Advanced</source>
        <translation>Mahusay</translation>
    </message>
    <message id="TITLE_NEWWORD">
        <source>New word</source>
        <translation>Bagong salita</translation>
    </message>
    <message id="TITLE_CHOOSE">
        <source>Choose the right word</source>
        <translation>Piliin ang tamang salita</translation>
    </message>
    <message id="TITLE_LISTENWORD">
        <source>Listen and choose the translation</source>
        <translation>Makinig at piliin ang salin</translation>
    </message>
    <message id="TITLE_DOYOU">
        <source>Do you know this word?</source>
        <translation>Alam mo ba ang salitang ito?</translation>
    </message>
    <message id="TITLE_LISTENPHOTO">
        <source>Listen and choose the picture</source>
        <translation>Makinig at piliin ang larawan</translation>
    </message>
    <message id="TITLE_FILL">
        <source>Write the word</source>
        <translation>Isulat ang salita</translation>
    </message>
    <message id="TITLE_CREATE">
        <source>Build the word</source>
        <translation>Buuin ang salita</translation>
    </message>
    <message id="NEWQUESTIONMODE_GREAT">
        <source>Great!</source>
        <translation>Galing!</translation>
    </message>
    <message id="NEWQUESTIONMODE_STUDY">
        <source>Got it</source>
        <translation>Naintindihan ko</translation>
    </message>
    <message id="NEWQUESTIONMODE_FINISH">
        <source>Finish</source>
        <translation>Tapusin</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREAWESOME">
        <source>You're awesome!</source>
        <translation>Ang galing mo!</translation>
    </message>
    <message id="CHEERUP_GOOD_BEAUTIFUL">
        <source>Beautiful!</source>
        <translation>Ang ganda!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOODJOB">
        <source>Good job!</source>
        <translation>Magaling!</translation>
    </message>
    <message id="CHEERUP_GOOD_WHATA">
        <source>What a result!</source>
        <translation>Ang ganda ng resulta!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUDID">
        <source>You did it!</source>
        <translation>Nagawa mo!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATS">
        <source>That's right!</source>
        <translation>Tama iyan!</translation>
    </message>
    <message id="CHEERUP_GOOD_WELLDONE">
        <source>Well done!</source>
        <translation>Mahusay!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPGOING">
        <source>Keep going!</source>
        <translation>Ituloy mo lang!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPPUSHING">
        <source>Keep pushing!</source>
        <translation>Huwag kang titigil!</translation>
    </message>
    <message id="CHEERUP_GOOD_OHYES">
        <source>Oh yes!</source>
        <translation>Ayos!</translation>
    </message>
    <message id="CHEERUP_GOOD_CONGRATULATIONS">
        <source>Congratulations!</source>
        <translation>Binabati kita!</translation>
    </message>
    <message id="CHEERUP_GOOD_THISONE">
        <source>You nailed this one!</source>
        <translation>Sapul na sapul!</translation>
    </message>
    <message id="CHEERUP_GOOD_NOWORDS">
        <source>No words, just wow!</source>
        <translation>Wala akong masabi, wow!</translation>
    </message>
    <message id="CHEERUP_GOOD_ILOVE">
        <source>I love it!</source>
        <translation>Gustong-gusto ko!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUARE">
        <source>You're on fire!</source>
        <translation>Tuloy-tuloy ang galing mo!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOOD">
        <source>Good!</source>
        <translation>Mabuti!</translation>
    </message>
    <message id="CHEERUP_GOOD_EXCELLENT">
        <source>Excellent!</source>
        <translation>Napakahusay!</translation>
    </message>
    <message id="CHEERUP_GOOD_RIGHTON">
        <source>Right on!</source>
        <translation>Eksakto!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATSAREAL">
        <source>That's a real success!</source>
        <translation>Tunay na tagumpay iyan!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUMASTERED">
        <source>You've mastered it!</source>
        <translation>Kabisado mo na!</translation>
    </message>
    <message id="CHEERUP_GOOD_ITSPERFECT">
        <source>It's perfect!</source>
        <translation>Perpekto!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREFANTASTIC">
        <source>You're fantastic!</source>
        <translation>Kamangha-mangha ka!</translation>
    </message>
    <message id="CHEERUP_GOOD_GREAT">
        <source>Great!</source>
        <translation>Ang husay!</translation>
    </message>
    <message id="CHEERUP_BAD_WHATSTHEMATTER">
        <source>What's the matter?</source>
        <translation>Anong problema?</translation>
    </message>
    <message id="CHEERUP_BAD_WHATS_WRONG">
        <source>What went wrong?</source>
        <translation>Ano'ng nangyari?</translation>
    </message>
    <message id="CHEERUP_BAD_AREYOUALL">
        <source>Are you all right?</source>
        <translation>Ayos ka lang ba?</translation>
    </message>
    <message id="CHEERUP_BAD_YOULOOK">
        <source>You look tired. Relax!</source>
        <translation>Mukhang pagod ka. Magpahinga ka!</translation>
    </message>
    <message id="CHEERUP_BAD_CHEERUP">
        <source>Cheer up!</source>
        <translation>Lakasan mo ang loob mo!</translation>
    </message>
    <message id="CHEERUP_BAD_CHINUP">
        <source>Chin up!</source>
        <translation>Taas-noo!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTSO">
        <source>It's not so bad!</source>
        <translation>Hindi naman ganoon kasama!</translation>
    </message>
    <message id="CHEERUP_BAD_EVERYTHING">
        <source>Everything will be fine!</source>
        <translation>Magiging maayos din ang lahat!</translation>
    </message>
    <message id="CHEERUP_BAD_LOOKON">
        <source>Look on the bright side!</source>
        <translation>Tingnan ang magandang bahagi!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTTHE">
        <source>It's not the end of the world!</source>
        <translation>Hindi pa katapusan ng mundo!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSOK">
        <source>That's OK!</source>
        <translation>Okey lang iyan!</translation>
    </message>
    <message id="CHEERUP_BAD_ITHAPPENS">
        <source>It happens!</source>
        <translation>Nangyayari talaga iyan!</translation>
    </message>
    <message id="CHEERUP_BAD_NOPROBLEM">
        <source>No problem!</source>
        <translation>Walang problema!</translation>
    </message>
    <message id="CHEERUP_BAD_DONTWORRY">
        <source>Don't worry!</source>
        <translation>Huwag kang mag-alala!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSALL">
        <source>That's all right!</source>
        <translation>Ayos lang iyan!</translation>
    </message>
    <message id="CHEERUP_BAD_NEVER">
        <source>Never give up!</source>
        <translation>Huwag kailanman susuko!</translation>
    </message>
    <message id="CHEERUP_BAD_FORGET">
        <source>Forget about it!</source>
        <translation>Kalimutan mo na iyan!</translation>
    </message>
    <message id="CHEERUP_BAD_NOHARM">
        <source>No harm done!</source>
        <translation>Hindi iyan malaking bagay!</translation>
    </message>
    <message id="CHEERUP_BAD_IQUITE">
        <source>I quite understand.</source>
        <translation>Naiintindihan kita.</translation>
    </message>
    <message id="CHEERUP_BAD_ITSALL">
        <source>It's all part of learning!</source>
        <translation>Bahagi iyan ng pag-aaral!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSOK">
        <source>It's OK!</source>
        <translation>Okey lang!</translation>
    </message>
    <message id="MISC_DAY_MON">
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message id="MISC_DAY_TUE">
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message id="MISC_DAY_WED">
        <source>Wed</source>
        <translation>Miy</translation>
    </message>
    <message id="MISC_DAY_THU">
        <source>Thu</source>
        <translation>Huw</translation>
    </message>
    <message id="MISC_DAY_FRI">
        <source>Fri</source>
        <translation>Biy</translation>
    </message>
    <message id="MISC_DAY_SAT">
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message id="MISC_DAY_SUN">
        <source>Sun</source>
        <translation>Lin</translation>
    </message>
    <message id="MISC_MONTH_JAN">
        <source>Jan</source>
        <translation>Ene</translation>
    </message>
    <message id="MISC_MONTH_FEB">
        <source>Feb</source>
        <translation>Peb</translation>
    </message>
    <message id="MISC_MONTH_MAR">
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message id="MISC_MONTH_APR">
        <source>Apr</source>
        <translation>Abr</translation>
    </message>
    <message id="MISC_MONTH_MAY">
        <source>May</source>
        <translation>May</translation>
    </message>
    <message id="MISC_MONTH_JUN">
        <source>Jun</source>
        <translation>Hun</translation>
    </message>
    <message id="MISC_MONTH_JUL">
        <source>Jul</source>
        <translation>Hul</translation>
    </message>
    <message id="MISC_MONTH_AUG">
        <source>Aug</source>
        <translation>Ago</translation>
    </message>
    <message id="MISC_MONTH_SEP">
        <source>Sep</source>
        <translation>Set</translation>
    </message>
    <message id="MISC_MONTH_OCT">
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message id="MISC_MONTH_NOV">
        <source>Nov</source>
        <translation>Nob</translation>
    </message>
    <message id="MISC_MONTH_DEC">
        <source>Dec</source>
        <translation>Dis</translation>
    </message>
    <message id="MISC_MONTH_JANUARY">
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message id="MISC_MONTH_FEBRUARY">
        <source>February</source>
        <translation>Pebrero</translation>
    </message>
    <message id="MISC_MONTH_MARCH">
        <source>March</source>
        <translation>Marso</translation>
    </message>
    <message id="MISC_MONTH_APRIL">
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message id="MISC_MONTH_MAY_FULL">
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message id="MISC_MONTH_JUNE">
        <source>June</source>
        <translation>Hunyo</translation>
    </message>
    <message id="MISC_MONTH_JULY">
        <source>July</source>
        <translation>Hulyo</translation>
    </message>
    <message id="MISC_MONTH_AUGUST">
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message id="MISC_MONTH_SEPTEMBER">
        <source>September</source>
        <translation>Setyembre</translation>
    </message>
    <message id="MISC_MONTH_OCTOBER">
        <source>October</source>
        <translation>Oktubre</translation>
    </message>
    <message id="MISC_MONTH_NOVEMBER">
        <source>November</source>
        <translation>Nobyembre</translation>
    </message>
    <message id="MISC_MONTH_DECEMBER">
        <source>December</source>
        <translation>Disyembre</translation>
    </message>
    <message id="GAME_EXERCSISEREPEAT">
        <source>Repeat</source>
        <translation>Ulitin</translation>
    </message>
    <message id="GAME_TITLES_NEW_WORDS">
        <source>New words</source>
        <translation>Mga bagong salita</translation>
    </message>
    <message id="GAME_TITLES_INTERVAL_TEST">
        <source>Interval test</source>
        <translation>Pagsusulit sa pag-uulit</translation>
    </message>
    <message id="GAME_TITLES_STRUGGLING_WORDS">
        <source>Struggling words</source>
        <translation>Mga mahihirap na salita</translation>
    </message>
    <message id="GAME_TITLES_DICTIONARY_WORDS">
        <source>Dictionary words</source>
        <translation>Mga salita sa diksiyonaryo</translation>
    </message>
    <message id="GAME_TITLES_POPULAR_WORDS">
        <source>Popular words</source>
        <translation>Mga sikat na salita</translation>
    </message>
    <message id="SETTINGS_VOICE_MALE">
        <source>Male</source>
        <translation>Lalaki</translation>
    </message>
    <message id="SETTINGS_VOICE_FEMALE">
        <source>Female</source>
        <translation>Babae</translation>
    </message>
    <message id="SETTINGS_VOICE_MIXED">
        <source>Mixed</source>
        <translation>Halo</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_British">
        <source>British</source>
        <translation>British</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_US">
        <source>American</source>
        <translation>Amerikano</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_MIXED">
        <source>Mixed</source>
        <translation>Halo</translation>
    </message>
    <message id="GAME_WORDS">
        <source>words</source>
        <translation>salita</translation>
    </message>
    <message id="WORDS">
        <source>words</source>
        <translation>salita</translation>
    </message>
    <message id="DICTIONARIES">
        <source>dictionaries</source>
        <translation>diksiyonaryo</translation>
    </message>
    <message id="GAME_DICTIONARYNAME2">
        <source>My dictionary</source>
        <translation>Ang diksiyonaryo ko</translation>
    </message>
</context>
</TS>
