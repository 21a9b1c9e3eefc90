<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name></name>
    <message id="SPLASH_TITLE">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SPLASH_SUBTITLE">
        <source>Learn English words every day</source>
        <translation>Вивчай англійські слова щодня</translation>
    </message>
    <message id="INTRO_TITLE_1">
        <source>New words every day</source>
        <translation>Нові слова щодня</translation>
    </message>
    <message id="INTRO_DESC_1">
        <source>Every day you get fresh words picked for your level.</source>
        <translation>Щодня ти отримуєш нові слова, дібрані під твій рівень.</translation>
    </message>
    <message id="INTRO_TITLE_2">
        <source>Short lessons</source>
        <translation>Короткі уроки</translation>
    </message>
    <message id="INTRO_DESC_2">
        <source>Learn each word with a picture, its sound and a translation in just a few minutes.</source>
        <translation>Вивчай кожне слово з малюнком, озвученням і перекладом лише за кілька хвилин.</translation>
    </message>
    <message id="INTRO_TITLE_3">
        <source>Stay motivated</source>
        <translation>Не втрачай мотивації</translation>
    </message>
    <message id="INTRO_DESC_3">
        <source>Keep your streak, collect crowns and climb the leaderboard.</source>
        <translation>Тримай серію, збирай корони й піднімайся в таблиці лідерів.</translation>
    </message>
    <message id="INTRO_TITLE_4">
        <source>Your dictionaries</source>
        <translation>Твої словники</translation>
    </message>
    <message id="INTRO_DESC_4">
        <source>Make your own dictionaries or pick one of the ready-made ones.</source>
        <translation>Створюй власні словники або обери один із готових.</translation>
    </message>
    <message id="INTRO_START">
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message id="LANGUAGE_TITLE">
        <source>Choose your native language</source>
        <translation>Обери рідну мову</translation>
    </message>
    <message id="LANGUAGE_CONTINUE">
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message id="LANGUAGE_SKIP_TEST">
        <source>I'm a beginner, skip the test</source>
        <translation>Я початківець, пропустити тест</translation>
    </message>
    <message id="LEVEL_TITLE">
        <source>How well do you know English?</source>
        <translation>Наскільки добре ти знаєш англійську?</translation>
    </message>
    <message id="LEVEL_BEGINNER">
        <source>Beginner</source>
        <translation>Початковий</translation>
    </message>
    <message id="LEVEL_ELEMENTARY">
        <source>Elementary</source>
        <translation>Елементарний</translation>
    </message>
    <message id="LEVEL_INTERMEDIATE">
        <source>Intermediate</source>
        <translation>Середній</translation>
    </message>
    <message id="LEVEL_ADVANCED">
        <source>Advanced</source>
        <translation>Просунутий</translation>
    </message>
    <message id="LEVEL_IDONTKNOW">
        <source>I don't know</source>
        <translation>Не знаю</translation>
    </message>
    <message id="TEST_MANUAL_TITLE">
        <source>Placement test</source>
        <translation>Тест на рівень</translation>
    </message>
    <message id="TEST_MANUAL_TEXT">
        <source>20 questions.
Pick the translation of the word in bold.
You have 60 seconds for each question.</source>
        <translation>20 запитань.
Обери переклад слова, виділеного жирним.
На кожне запитання — 60 секунд.</translation>
    </message>
    <message id="TEST_MANUAL_START">
        <source>Start the test</source>
        <translation>Почати тест</translation>
    </message>
    <message id="TEST_QUESTION_COUNTER">
        <source>{question_id}/{total_questions}</source>
        <translation>{question_id}/{total_questions}</translation>
    </message>
    <message id="TEST_NEXT">
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message id="TEST_LEAVE">
        <source>Leave the test</source>
        <translation>Вийти з тесту</translation>
    </message>
    <message id="TEST_CHOOSE_TRANSLATION">
        <source>Choose the translation</source>
        <translation>Обери переклад</translation>
    </message>
    <message id="TEST_RESULT_TITLE">
        <source>Test complete!</source>
        <translation>Тест завершено!</translation>
    </message>
    <message id="TEST_RESULT_LEVEL">
        <source>Your English level is {level}</source>
        <translation>Твій рівень англійської — {level}</translation>
    </message>
    <message id="TEST_RESULT_THANKS">
        <source>Thank you! Your lessons will match your level.</source>
        <translation>Дякуємо! Уроки будуть дібрані під твій рівень.</translation>
    </message>
    <message id="TEST_RESULT_START">
        <source>Start learning</source>
        <translation>Почати навчання</translation>
    </message>
    <message id="TEST_RESULT_SHOW_ANSWERS">
        <source>Show answers</source>
        <translation>Показати відповіді</translation>
    </message>
    <message id="TEST_RESULT_REPEAT">
        <source>Take the test again</source>
        <translation>Пройти тест ще раз</translation>
    </message>
    <message id="TEST_ANSWERS_TITLE">
        <source>Your answers</source>
        <translation>Твої відповіді</translation>
    </message>
    <message id="TEST_ANSWERS_MISTAKES">
        <source>Mistakes: {total_mistakes} of {total_questions}</source>
        <translation>Помилки: {total_mistakes} з {total_questions}</translation>
    </message>
    <message id="TEST_ANSWER_ID">
        <source>{id}.</source>
        <translation>{id}.</translation>
    </message>
    <message id="TEST_ANSWER_USER">
        <source>Your answer: {user_answer}</source>
        <translation>Твоя відповідь: {user_answer}</translation>
    </message>
    <message id="TEST_ANSWER_CORRECT">
        <source>Correct answer: {correct_answer}</source>
        <translation>Правильна відповідь: {correct_answer}</translation>
    </message>
    <message id="REGISTER_LINE1">
        <source>Almost there!</source>
        <translation>Майже готово!</translation>
    </message>
    <message id="REGISTER_LINE2">
        <source>We're setting up your profile. This takes just a moment.</source>
        <translation>Налаштовуємо твій профіль. Це займе лише хвилинку.</translation>
    </message>
    <message id="REGISTER_EMAIL_HINT">
        <source>Your e-mail</source>
        <translation>Твій e-mail</translation>
    </message>
    <message id="REGISTER_CONTINUE">
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message id="REGISTER_BACK">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="LOADER_LINE1">
        <source>Preparing your words</source>
        <translation>Готуємо твої слова</translation>
    </message>
    <message id="LOADER_LINE2">
        <source>This will only take a moment</source>
        <translation>Це займе лише хвилинку</translation>
    </message>
    <message id="POPUP_LOADING_TITLE">
        <source>Loading words</source>
        <translation>Завантаження слів</translation>
    </message>
    <message id="POPUP_LOADING_DESC">
        <source>Downloading pictures and sounds...</source>
        <translation>Завантажуємо малюнки та звуки...</translation>
    </message>
    <message id="POPUP_REGISTER_TITLE">
        <source>Creating your profile</source>
        <translation>Створюємо профіль</translation>
    </message>
    <message id="POPUP_REGISTER_DESC">
        <source>Please wait a moment...</source>
        <translation>Зачекай трохи...</translation>
    </message>
    <message id="POPUP_RELOAD_TITLE">
        <source>Rebuild exercises?</source>
        <translation>Створити вправи заново?</translation>
    </message>
    <message id="POPUP_RELOAD_DESC">
        <source>Today's exercises will be made again with your new settings.</source>
        <translation>Сьогоднішні вправи буде складено заново з новими налаштуваннями.</translation>
    </message>
    <message id="POPUP_RELOAD_SAVE">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="POPUP_RELOAD_CANCEL">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="NOTICE_OFFLINE">
        <source>No connection to the server. Tap to try again.</source>
        <translation>Немає з'єднання із сервером. Торкнися, щоб повторити.</translation>
    </message>
    <message id="NOTICE_NO_SPACE">
        <source>Not enough space on the device. Free some space and tap to try again.</source>
        <translation>Недостатньо місця на пристрої. Звільни місце й торкнися, щоб повторити.</translation>
    </message>
    <message id="PROMO_TITLE">
        <source>Your first lesson</source>
        <translation>Твій перший урок</translation>
    </message>
    <message id="PROMO_TEXT">
        <source>Your words for today are ready. Let's learn the first ones right now!</source>
        <translation>Слова на сьогодні готові. Вивчімо перші просто зараз!</translation>
    </message>
    <message id="PROMO_START">
        <source>Let's go</source>
        <translation>Уперед</translation>
    </message>
    <message id="PROMO_LATER">
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message id="ADS_SPONSOR_TITLE">
        <source>Sponsored video</source>
        <translation>Спонсорське відео</translation>
    </message>
    <message id="ADS_SPONSOR_COUNTDOWN">
        <source>Your reward in {seconds} s</source>
        <translation>Нагорода через {seconds} с</translation>
    </message>
    <message id="ADS_SPONSOR_CLOSE">
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message id="HOME_TODAY">
        <source>Today's exercises</source>
        <translation>Вправи на сьогодні</translation>
    </message>
    <message id="HOME_START">
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message id="HOME_EXERCISE_WORDS">
        <source>{amount} words</source>
        <translation>Слів: {amount}</translation>
    </message>
    <message id="LESSON_TITLE">
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message id="LESSON_BACK">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="IN_1_HOUR">
        <source>in 1 hour</source>
        <translation>через 1 годину</translation>
    </message>
    <message id="IN_2_HOUR">
        <source>in 2 hours</source>
        <translation>через 2 години</translation>
    </message>
    <message id="IN_3_HOUR">
        <source>in 3 hours</source>
        <translation>через 3 години</translation>
    </message>
    <message id="IN_4_HOUR">
        <source>in 4 hours</source>
        <translation>через 4 години</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TITLE">
        <source>Your hearts are full!</source>
        <translation>Серця відновлено!</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TEXT">
        <source>All five hearts are back. Time for a lesson!</source>
        <translation>Усі п'ять сердець знову з тобою. Час для уроку!</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TITLE">
        <source>New exercises are ready</source>
        <translation>Нові вправи готові</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TEXT">
        <source>Today's new words are waiting for you.</source>
        <translation>Нові слова на сьогодні вже чекають на тебе.</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TITLE_EN">
        <source>Time for English!</source>
        <translation>Час для англійської!</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TEXT">
        <source>A few minutes a day keep your words fresh. Let's practise!</source>
        <translation>Кілька хвилин на день — і слова не забуваються. Позаймаймося!</translation>
    </message>
    <message id="TEST_BEGINNER_LOWER">
        <source>beginner</source>
        <translation>початковий</translation>
    </message>
    <message id="TEST_BEGINNER_UCFIRST">
        <source>Beginner</source>
        <translation>Початковий</translation>
    </message>
    <message id="TEST_ELEMENTARY_LOWER">
        <source>elementary</source>
        <translation>елементарний</translation>
    </message>
    <message id="TEST_ELEMENTARY_UCFIRST">
        <source>Elementary</source>
        <translation>Елементарний</translation>
    </message>
    <message id="TEST_INTERMEDIATE_LOWER">
        <source>intermediate</source>
        <translation>середній</translation>
    </message>
    <message id="TEST_INTERMEDIATE_UCFIRST">
        <source>Intermediate</source>
        <translation>Середній</translation>
    </message>
    <message id="TEST_ADVANCED_LOWER">
        <source>advanced</source>
        <translation>просунутий</translation>
    </message>
    <message id="TEST_ADVANCED_UCFIRST">
        <source>Advanced</source>
        <translation>Просунутий</translation>
    </message>
    <message id="TITLE_NEWWORD">
        <source>New word</source>
        <translation>Нове слово</translation>
    </message>
    <message id="TITLE_CHOOSE">
        <source>Choose the right word</source>
        <translation>Обери правильне слово</translation>
    </message>
    <message id="TITLE_LISTENWORD">
        <source>Listen and choose the translation</source>
        <translation>Послухай і обери переклад</translation>
    </message>
    <message id="TITLE_DOYOU">
        <source>Do you know this word?</source>
        <translation>Ти знаєш це слово?</translation>
    </message>
    <message id="TITLE_LISTENPHOTO">
        <source>Listen and choose the picture</source>
        <translation>Послухай і обери малюнок</translation>
    </message>
    <message id="TITLE_FILL">
        <source>Write the word</source>
        <translation>Напиши слово</translation>
    </message>
    <message id="TITLE_CREATE">
        <source>Build the word</source>
        <translation>Склади слово</translation>
    </message>
    <message id="NEWQUESTIONMODE_GREAT">
        <source>Great!</source>
        <translation>Чудово!</translation>
    </message>
    <message id="NEWQUESTIONMODE_STUDY">
        <source>Got it</source>
        <translation>Зрозуміло</translation>
    </message>
    <message id="NEWQUESTIONMODE_FINISH">
        <source>Finish</source>
        <translation>Завершити</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREAWESOME">
        <source>You're awesome!</source>
        <translation>Ти супер!</translation>
    </message>
    <message id="CHEERUP_GOOD_BEAUTIFUL">
        <source>Beautiful!</source>
        <translation>Прекрасно!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOODJOB">
        <source>Good job!</source>
        <translation>Гарна робота!</translation>
    </message>
    <message id="CHEERUP_GOOD_WHATA">
        <source>What a result!</source>
        <translation>Оце результат!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUDID">
        <source>You did it!</source>
        <translation>У тебе вийшло!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATS">
        <source>That's right!</source>
        <translation>Усе правильно!</translation>
    </message>
    <message id="CHEERUP_GOOD_WELLDONE">
        <source>Well done!</source>
        <translation>Молодець!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPGOING">
        <source>Keep going!</source>
        <translation>Продовжуй!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPPUSHING">
        <source>Keep pushing!</source>
        <translation>Так тримати!</translation>
    </message>
    <message id="CHEERUP_GOOD_OHYES">
        <source>Oh yes!</source>
        <translation>О так!</translation>
    </message>
    <message id="CHEERUP_GOOD_CONGRATULATIONS">
        <source>Congratulations!</source>
        <translation>Вітаю!</translation>
    </message>
    <message id="CHEERUP_GOOD_THISONE">
        <source>You nailed this one!</source>
        <translation>Це слово ти знаєш на відмінно!</translation>
    </message>
    <message id="CHEERUP_GOOD_NOWORDS">
        <source>No words, just wow!</source>
        <translation>Немає слів, просто вау!</translation>
    </message>
    <message id="CHEERUP_GOOD_ILOVE">
        <source>I love it!</source>
        <translation>Мені подобається!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUARE">
        <source>You're on fire!</source>
        <translation>Ти в ударі!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOOD">
        <source>Good!</source>
        <translation>Добре!</translation>
    </message>
    <message id="CHEERUP_GOOD_EXCELLENT">
        <source>Excellent!</source>
        <translation>Відмінно!</translation>
    </message>
    <message id="CHEERUP_GOOD_RIGHTON">
        <source>Right on!</source>
        <translation>У яблучко!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATSAREAL">
        <source>That's a real success!</source>
        <translation>Справжній успіх!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUMASTERED">
        <source>You've mastered it!</source>
        <translation>Слово опановано!</translation>
    </message>
    <message id="CHEERUP_GOOD_ITSPERFECT">
        <source>It's perfect!</source>
        <translation>Ідеально!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREFANTASTIC">
        <source>You're fantastic!</source>
        <translation>Ти просто фантастика!</translation>
    </message>
    <message id="CHEERUP_GOOD_GREAT">
        <source>Great!</source>
        <translation>Класно!</translation>
    </message>
    <message id="CHEERUP_BAD_WHATSTHEMATTER">
        <source>What's the matter?</source>
        <translation>У чому річ?</translation>
    </message>
    <message id="CHEERUP_BAD_WHATS_WRONG">
        <source>What went wrong?</source>
        <translation>Що пішло не так?</translation>
    </message>
    <message id="CHEERUP_BAD_AREYOUALL">
        <source>Are you all right?</source>
        <translation>Усе гаразд?</translation>
    </message>
    <message id="CHEERUP_BAD_YOULOOK">
        <source>You look tired. Relax!</source>
        <translation>Схоже, час перепочити. Розслабся!</translation>
    </message>
    <message id="CHEERUP_BAD_CHEERUP">
        <source>Cheer up!</source>
        <translation>Не сумуй!</translation>
    </message>
    <message id="CHEERUP_BAD_CHINUP">
        <source>Chin up!</source>
        <translation>Вище носа!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTSO">
        <source>It's not so bad!</source>
        <translation>Не так уже й погано!</translation>
    </message>
    <message id="CHEERUP_BAD_EVERYTHING">
        <source>Everything will be fine!</source>
        <translation>Усе буде добре!</translation>
    </message>
    <message id="CHEERUP_BAD_LOOKON">
        <source>Look on the bright side!</source>
        <translation>Дивись на все з кращого боку!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTTHE">
        <source>It's not the end of the world!</source>
        <translation>Це не кінець світу!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSOK">
        <source>That's OK!</source>
        <translation>Нічого страшного!</translation>
    </message>
    <message id="CHEERUP_BAD_ITHAPPENS">
        <source>It happens!</source>
        <translation>Буває!</translation>
    </message>
    <message id="CHEERUP_BAD_NOPROBLEM">
        <source>No problem!</source>
        <translation>Без проблем!</translation>
    </message>
    <message id="CHEERUP_BAD_DONTWORRY">
        <source>Don't worry!</source>
        <translation>Не хвилюйся!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSALL">
        <source>That's all right!</source>
        <translation>Усе нормально!</translation>
    </message>
    <message id="CHEERUP_BAD_NEVER">
        <source>Never give up!</source>
        <translation>Ніколи не здавайся!</translation>
    </message>
    <message id="CHEERUP_BAD_FORGET">
        <source>Forget about it!</source>
        <translation>Забудь про це!</translation>
    </message>
    <message id="CHEERUP_BAD_NOHARM">
        <source>No harm done!</source>
        <translation>Нічого не сталося!</translation>
    </message>
    <message id="CHEERUP_BAD_IQUITE">
        <source>I quite understand.</source>
        <translation>Я тебе чудово розумію.</translation>
    </message>
    <message id="CHEERUP_BAD_ITSALL">
        <source>It's all part of learning!</source>
        <translation>Це частина навчання!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSOK">
        <source>It's OK!</source>
        <translation>Усе гаразд!</translation>
    </message>
    <message id="MISC_DAY_MON">
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message id="MISC_DAY_TUE">
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message id="MISC_DAY_WED">
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message id="MISC_DAY_THU">
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message id="MISC_DAY_FRI">
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message id="MISC_DAY_SAT">
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message id="MISC_DAY_SUN">
        <source>Sun</source>
        <translation>Нд</translation>
    </message>
    <message id="MISC_MONTH_JAN">
        <source>Jan</source>
        <translation>січ</translation>
    </message>
    <message id="MISC_MONTH_FEB">
        <source>Feb</source>
        <translation>лют</translation>
    </message>
    <message id="MISC_MONTH_MAR">
        <source>Mar</source>
        <translation>бер</translation>
    </message>
    <message id="MISC_MONTH_APR">
        <source>Apr</source>
        <translation>кві</translation>
    </message>
    <message id="MISC_MONTH_MAY">
        <source>May</source>
        <translation>тра</translation>
    </message>
    <message id="MISC_MONTH_JUN">
        <source>Jun</source>
        <translation>чер</translation>
    </message>
    <message id="MISC_MONTH_JUL">
        <source>Jul</source>
        <translation>лип</translation>
    </message>
    <message id="MISC_MONTH_AUG">
        <source>Aug</source>
        <translation>сер</translation>
    </message>
    <message id="MISC_MONTH_SEP">
        <source>Sep</source>
        <translation>вер</translation>
    </message>
    <message id="MISC_MONTH_OCT">
        <source>Oct</source>
        <translation>жов</translation>
    </message>
    <message id="MISC_MONTH_NOV">
        <source>Nov</source>
        <translation>лис</translation>
    </message>
    <message id="MISC_MONTH_DEC">
        <source>Dec</source>
        <translation>гру</translation>
    </message>
    <message id="MISC_MONTH_JANUARY">
        <source>January</source>
        <translation>Січень</translation>
    </message>
    <message id="MISC_MONTH_FEBRUARY">
        <source>February</source>
        <translation>Лютий</translation>
    </message>
    <message id="MISC_MONTH_MARCH">
        <source>March</source>
        <translation>Березень</translation>
    </message>
    <message id="MISC_MONTH_APRIL">
        <source>April</source>
        <translation>Квітень</translation>
    </message>
    <message id="MISC_MONTH_MAY_FULL">
        <source>May</source>
        <translation>Травень</translation>
    </message>
    <message id="MISC_MONTH_JUNE">
        <source>June</source>
        <translation>Червень</translation>
    </message>
    <message id="MISC_MONTH_JULY">
        <source>July</source>
        <translation>Липень</translation>
    </message>
    <message id="MISC_MONTH_AUGUST">
        <source>August</source>
        <translation>Серпень</translation>
    </message>
    <message id="MISC_MONTH_SEPTEMBER">
        <source>September</source>
        <translation>Вересень</translation>
    </message>
    <message id="MISC_MONTH_OCTOBER">
        <source>October</source>
        <translation>Жовтень</translation>
    </message>
    <message id="MISC_MONTH_NOVEMBER">
        <source>November</source>
        <translation>Листопад</translation>
    </message>
    <message id="MISC_MONTH_DECEMBER">
        <source>December</source>
        <translation>Грудень</translation>
    </message>
    <message id="GAME_EXERCSISEREPEAT">
        <source>Repeat</source>
        <translation>Повторити</translation>
    </message>
    <message id="GAME_TITLES_NEW_WORDS">
        <source>New words</source>
        <translation>Нові слова</translation>
    </message>
    <message id="GAME_TITLES_INTERVAL_TEST">
        <source>Interval test</source>
        <translation>Інтервальний тест</translation>
    </message>
    <message id="GAME_TITLES_STRUGGLING_WORDS">
        <source>Struggling words</source>
        <translation>Складні слова</translation>
    </message>
    <message id="GAME_TITLES_DICTIONARY_WORDS">
        <source>Dictionary words</source>
        <translation>Слова зі словника</translation>
    </message>
    <message id="GAME_TITLES_POPULAR_WORDS">
        <source>Popular words</source>
        <translation>Популярні слова</translation>
    </message>
    <message id="SETTINGS_VOICE_MALE">
        <source>Male</source>
        <translation>Чоловічий</translation>
    </message>
    <message id="SETTINGS_VOICE_FEMALE">
        <source>Female</source>
        <translation>Жіночий</translation>
    </message>
    <message id="SETTINGS_VOICE_MIXED">
        <source>Mixed</source>
        <translation>Змішаний</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_British">
        <source>British</source>
        <translation>Британська</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_US">
        <source>American</source>
        <translation>Американська</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_MIXED">
        <source>Mixed</source>
        <translation>Змішана</translation>
    </message>
    <message id="GAME_WORDS">
        <source>words</source>
        <translation>слів</translation>
    </message>
    <message id="WORDS">
        <source>words</source>
        <translation>слів</translation>
    </message>
    <message id="DICTIONARIES">
        <source>dictionaries</source>
        <translation>словників</translation>
    </message>
    <message id="GAME_DICTIONARYNAME2">
        <source>My dictionary</source>
        <translation>Мій словник</translation>
    </message>
</context>
</TS>
