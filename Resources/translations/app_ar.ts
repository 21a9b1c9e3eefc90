<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="SPLASH_TITLE">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SPLASH_SUBTITLE">
        <source>Learn English words every day</source>
        <translation>تعلّم كلمات إنجليزية كل يوم</translation>
    </message>
    <message id="INTRO_TITLE_1">
        <source>New words every day</source>
        <translation>كلمات جديدة كل يوم</translation>
    </message>
    <message id="INTRO_DESC_1">
        <source>Every day you get fresh words picked for your level.</source>
        <translation>تحصل كل يوم على كلمات جديدة مختارة لمستواك.</translation>
    </message>
    <message id="INTRO_TITLE_2">
        <source>Short lessons</source>
        <translation>دروس قصيرة</translation>
    </message>
    <message id="INTRO_DESC_2">
        <source>Learn each word with a picture, its sound and a translation in just a few minutes.</source>
        <translation>تعلّم كل كلمة مع صورة ونطق وترجمة في بضع دقائق فقط.</translation>
    </message>
    <message id="INTRO_TITLE_3">
        <source>Stay motivated</source>
        <translation>حافظ على حماسك</translation>
    </message>
    <message id="INTRO_DESC_3">
        <source>Keep your streak, collect crowns and climb the leaderboard.</source>
        <translation>حافظ على سلسلتك، واجمع التيجان، واصعد في لوحة المتصدرين.</translation>
    </message>
    <message id="INTRO_TITLE_4">
        <source>Your dictionaries</source>
        <translation>قواميسك</translation>
    </message>
    <message id="INTRO_DESC_4">
        <source>Make your own dictionaries or pick one of the ready-made ones.</source>
        <translation>أنشئ قواميسك الخاصة أو اختر أحد القواميس الجاهزة.</translation>
    </message>
    <message id="INTRO_START">
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message id="LANGUAGE_TITLE">
        <source>Choose your native language</source>
        <translation>اختر لغتك الأم</translation>
    </message>
    <message id="LANGUAGE_CONTINUE">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="LANGUAGE_SKIP_TEST">
        <source>I'm a beginner, skip the test</source>
        <translation>أنا مبتدئ، تخطَّ الاختبار</translation>
    </message>
    <message id="LEVEL_TITLE">
        <source>How well do you know English?</source>
        <translation>ما مدى إتقانك للإنجليزية؟</translation>
    </message>
    <message id="LEVEL_BEGINNER">
        <source>Beginner</source>
        <translation>مبتدئ</translation>
    </message>
    <message id="LEVEL_ELEMENTARY">
        <source>Elementary</source>
        <translation>أساسي</translation>
    </message>
    <message id="LEVEL_INTERMEDIATE">
        <source>Intermediate</source>
        <translation>متوسط</translation>
    </message>
    <message id="LEVEL_ADVANCED">
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message id="LEVEL_IDONTKNOW">
        <source>I don't know</source>
        <translation>لا أعرف</translation>
    </message>
    <message id="TEST_MANUAL_TITLE">
        <source>Placement test</source>
        <translation>اختبار تحديد المستوى</translation>
    </message>
    <message id="TEST_MANUAL_TEXT">
        <source>20 questions.
Pick the translation of the word in bold.
You have 60 seconds for each question.</source>
        <translation>20 سؤالًا.
اختر ترجمة الكلمة المكتوبة بخط عريض.
لديك 60 ثانية لكل سؤال.</translation>
    </message>
    <message id="TEST_MANUAL_START">
        <source>Start the test</source>
        <translation>ابدأ الاختبار</translation>
    </message>
    <message id="TEST_QUESTION_COUNTER">
        <source>{question_id}/{total_questions}</source>
        <translation>{question_id}/{total_questions}</translation>
    </message>
    <message id="TEST_NEXT">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="TEST_LEAVE">
        <source>Leave the test</source>
        <translation>مغادرة الاختبار</translation>
    </message>
    <message id="TEST_CHOOSE_TRANSLATION">
        <source>Choose the translation</source>
        <translation>اختر الترجمة</translation>
    </message>
    <message id="TEST_RESULT_TITLE">
        <source>Test complete!</source>
        <translation>اكتمل الاختبار!</translation>
    </message>
    <message id="TEST_RESULT_LEVEL">
        <source>Your English level is {level}</source>
        <translation>مستواك في الإنجليزية: {level}</translation>
    </message>
    <message id="TEST_RESULT_THANKS">
        <source>Thank you! Your lessons will match your level.</source>
        <translation>شكرًا! ستتناسب دروسك مع مستواك.</translation>
    </message>
    <message id="TEST_RESULT_START">
        <source>Start learning</source>
        <translation>ابدأ التعلّم</translation>
    </message>
    <message id="TEST_RESULT_SHOW_ANSWERS">
        <source>Show answers</source>
        <translation>عرض الإجابات</translation>
    </message>
    <message id="TEST_RESULT_REPEAT">
        <source>Take the test again</source>
        <translation>أعد الاختبار</translation>
    </message>
    <message id="TEST_ANSWERS_TITLE">
        <source>Your answers</source>
        <translation>إجاباتك</translation>
    </message>
    <message id="TEST_ANSWERS_MISTAKES">
        <source>Mistakes: {total_mistakes} of {total_questions}</source>
        <translation>الأخطاء: {total_mistakes} من {total_questions}</translation>
    </message>
    <message id="TEST_ANSWER_ID">
        <source>{id}.</source>
        <translation>{id}.</translation>
    </message>
    <message id="TEST_ANSWER_USER">
        <source>Your answer: {user_answer}</source>
        <translation>إجابتك: {user_answer}</translation>
    </message>
    <message id="TEST_ANSWER_CORRECT">
        <source>Correct answer: {correct_answer}</source>
        <translation>الإجابة الصحيحة: {correct_answer}</translation>
    </message>
    <message id="REGISTER_LINE1">
        <source>Almost there!</source>
        <translation>اقتربت من النهاية!</translation>
    </message>
    <message id="REGISTER_LINE2">
        <source>We're setting up your profile. This takes just a moment.</source>
        <translation>نجهّز ملفك الشخصي الآن. لن يستغرق ذلك سوى لحظة.</translation>
    </message>
    <message id="REGISTER_EMAIL_HINT">
        <source>Your e-mail</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message id="REGISTER_CONTINUE">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="REGISTER_BACK">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="LOADER_LINE1">
        <source>Preparing your words</source>
        <translation>نجهّز كلماتك</translation>
    </message>
    <message id="LOADER_LINE2">
        <source>This will only take a moment</source>
        <translation>لن يستغرق ذلك سوى لحظة</translation>
    </message>
    <message id="POPUP_LOADING_TITLE">
        <source>Loading words</source>
        <translation>جارٍ تحميل الكلمات</translation>
    </message>
    <message id="POPUP_LOADING_DESC">
        <source>Downloading pictures and sounds...</source>
        <translation>جارٍ تنزيل الصور والأصوات...</translation>
    </message>
    <message id="POPUP_REGISTER_TITLE">
        <source>Creating your profile</source>
        <translation>جارٍ إنشاء ملفك الشخصي</translation>
    </message>
    <message id="POPUP_REGISTER_DESC">
        <source>Please wait a moment...</source>
        <translation>يُرجى الانتظار قليلًا...</translation>
    </message>
    <message id="POPUP_RELOAD_TITLE">
        <source>Rebuild exercises?</source>
        <translation>إعادة إنشاء التمارين؟</translation>
    </message>
    <message id="POPUP_RELOAD_DESC">
        <source>Today's exercises will be made again with your new settings.</source>
        <translation>ستُنشأ تمارين اليوم من جديد وفق إعداداتك الجديدة.</translation>
    </message>
    <message id="POPUP_RELOAD_SAVE">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="POPUP_RELOAD_CANCEL">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="NOTICE_OFFLINE">
        <source>No connection to the server. Tap to try again.</source>
        <translation>لا يوجد اتصال بالخادم. انقر للمحاولة مرة أخرى.</translation>
    </message>
    <message id="NOTICE_NO_SPACE">
        <source>Not enough space on the device. Free some space and tap to try again.</source>
        <translation>لا توجد مساحة كافية على الجهاز. حرّر بعض المساحة وانقر للمحاولة مرة أخرى.</translation>
    </message>
    <message id="PROMO_TITLE">
        <source>Your first lesson</source>
        <translation>درسك الأول</translation>
    </message>
    <message id="PROMO_TEXT">
        <source>Your words for today are ready. Let's learn the first ones right now!</source>
        <translation>كلماتك لهذا اليوم جاهزة. لنتعلّم الأولى منها الآن!</translation>
    </message>
    <message id="PROMO_START">
        <source>Let's go</source>
        <translation>هيا بنا</translation>
    </message>
    <message id="PROMO_LATER">
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message id="ADS_SPONSOR_TITLE">
        <source>Sponsored video</source>
        <translation>فيديو برعاية</translation>
    </message>
    <message id="ADS_SPONSOR_COUNTDOWN">
        <source>Your reward in {seconds} s</source>
        <translation>مكافأتك بعد {seconds} ث</translation>
    </message>
    <message id="ADS_SPONSOR_CLOSE">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="HOME_TODAY">
        <source>Today's exercises</source>
        <translation>تمارين اليوم</translation>
    </message>
    <message id="HOME_START">
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message id="HOME_EXERCISE_WORDS">
        <source>{amount} words</source>
        <translation>{amount} كلمة</translation>
    </message>
    <message id="LESSON_TITLE">
        <source>Lesson</source>
        <translation>الدرس</translation>
    </message>
    <message id="LESSON_BACK">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="IN_1_HOUR">
        <source>in 1 hour</source>
        <translation>خلال ساعة واحدة</translation>
    </message>
    <message id="IN_2_HOUR">
        <source>in 2 hours</source>
        <translation>خلال ساعتين</translation>
    </message>
    <message id="IN_3_HOUR">
        <source>in 3 hours</source>
        <translation>خلال 3 ساعات</translation>
    </message>
    <message id="IN_4_HOUR">
        <source>in 4 hours</source>
        <translation>خلال 4 ساعات</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TITLE">
        <source>Your hearts are full!</source>
        <translation>قلوبك ممتلئة!</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TEXT">
        <source>All five hearts are back. Time for a lesson!</source>
        <translation>عادت القلوب الخمسة كلها. حان وقت الدرس!</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TITLE">
        <source>New exercises are ready</source>
        <translation>تمارين جديدة جاهزة</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TEXT">
        <source>Today's new words are waiting for you.</source>
        <translation>كلمات اليوم الجديدة بانتظارك.</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TITLE_EN">
        <source>Time for English!</source>
        <translation>حان وقت الإنجليزية!</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TEXT">
        <source>A few minutes a day keep your words fresh. Let's practise!</source>
        <translation>بضع دقائق يوميًا تُبقي كلماتك حاضرة في ذهنك. لنتدرّب!</translation>
    </message>
    <message id="TEST_BEGINNER_LOWER">
        <source>beginner</source>
        <translation>مبتدئ</translation>
    </message>
    <message id="TEST_BEGINNER_UCFIRST">
        <source>Beginner</source>
        <translation>مبتدئ</translation>
    </message>
    <message id="TEST_ELEMENTARY_LOWER">
        <source>elementary</source>
        <translation>أساسي</translation>
    </message>
    <message id="TEST_ELEMENTARY_UCFIRST">
        <source>Elementary</source>
        <translation>أساسي</translation>
    </message>
    <message id="TEST_INTERMEDIATE_LOWER">
        <source>intermediate</source>
        <translation>متوسط</translation>
    </message>
    <message id="TEST_INTERMEDIATE_UCFIRST">
        <source>Intermediate</source>
        <translation>متوسط</translation>
    </message>
    <message id="TEST_ADVANCED_LOWER">
        <source>advanced</source>
        <translation>متقدم</translation>
    </message>
    <message id="TEST_ADVANCED_UCFIRST">
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message id="TITLE_NEWWORD">
        <source>New word</source>
        <translation>كلمة جديدة</translation>
    </message>
    <message id="TITLE_CHOOSE">
        <source>Choose the right word</source>
        <translation>اختر الكلمة الصحيحة</translation>
    </message>
    <message id="TITLE_LISTENWORD">
        <source>Listen and choose the translation</source>
        <translation>استمع واختر الترجمة</translation>
    </message>
    <message id="TITLE_DOYOU">
        <source>Do you know this word?</source>
        <translation>هل تعرف هذه الكلمة؟</translation>
    </message>
    <message id="TITLE_LISTENPHOTO">
        <source>Listen and choose the picture</source>
        <translation>استمع واختر الصورة</translation>
    </message>
    <message id="TITLE_FILL">
        <source>Write the word</source>
        <translation>اكتب الكلمة</translation>
    </message>
    <message id="TITLE_CREATE">
        <source>Build the word</source>
        <translation>كوّن الكلمة</translation>
    </message>
    <message id="NEWQUESTIONMODE_GREAT">
        <source>Great!</source>
        <translation>رائع!</translation>
    </message>
    <message id="NEWQUESTIONMODE_STUDY">
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message id="NEWQUESTIONMODE_FINISH">
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREAWESOME">
        <source>You're awesome!</source>
        <translation>أنت مذهل!</translation>
    </message>
    <message id="CHEERUP_GOOD_BEAUTIFUL">
        <source>Beautiful!</source>
        <translation>جميل!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOODJOB">
        <source>Good job!</source>
        <translation>عمل رائع!</translation>
    </message>
    <message id="CHEERUP_GOOD_WHATA">
        <source>What a result!</source>
        <translation>يا لها من نتيجة!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUDID">
        <source>You did it!</source>
        <translation>لقد نجحت!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATS">
        <source>That's right!</source>
        <translation>هذا صحيح!</translation>
    </message>
    <message id="CHEERUP_GOOD_WELLDONE">
        <source>Well done!</source>
        <translation>أحسنت!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPGOING">
        <source>Keep going!</source>
        <translation>واصل!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPPUSHING">
        <source>Keep pushing!</source>
        <translation>لا تتوقف!</translation>
    </message>
    <message id="CHEERUP_GOOD_OHYES">
        <source>Oh yes!</source>
        <translation>أوه نعم!</translation>
    </message>
    <message id="CHEERUP_GOOD_CONGRATULATIONS">
        <source>Congratulations!</source>
        <translation>تهانينا!</translation>
    </message>
    <message id="CHEERUP_GOOD_THISONE">
        <source>You nailed this one!</source>
        <translation>أصبت الهدف في هذه!</translation>
    </message>
    <message id="CHEERUP_GOOD_NOWORDS">
        <source>No words, just wow!</source>
        <translation>لا كلمات تكفي، واو فقط!</translation>
    </message>
    <message id="CHEERUP_GOOD_ILOVE">
        <source>I love it!</source>
        <translation>يعجبني هذا!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUARE">
        <source>You're on fire!</source>
        <translation>أنت في أفضل حالاتك!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOOD">
        <source>Good!</source>
        <translation>جيد!</translation>
    </message>
    <message id="CHEERUP_GOOD_EXCELLENT">
        <source>Excellent!</source>
        <translation>ممتاز!</translation>
    </message>
    <message id="CHEERUP_GOOD_RIGHTON">
        <source>Right on!</source>
        <translation>بالضبط!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATSAREAL">
        <source>That's a real success!</source>
        <translation>هذا نجاح حقيقي!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUMASTERED">
        <source>You've mastered it!</source>
        <translation>لقد أتقنتها!</translation>
    </message>
    <message id="CHEERUP_GOOD_ITSPERFECT">
        <source>It's perfect!</source>
        <translation>مثالي!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREFANTASTIC">
        <source>You're fantastic!</source>
        <translation>أنت رائع جدًا!</translation>
    </message>
    <message id="CHEERUP_GOOD_GREAT">
        <source>Great!</source>
        <translation>عظيم!</translation>
    </message>
    <message id="CHEERUP_BAD_WHATSTHEMATTER">
        <source>What's the matter?</source>
        <translation>ما الأمر؟</translation>
    </message>
    <message id="CHEERUP_BAD_WHATS_WRONG">
        <source>What went wrong?</source>
        <translation>ما الذي حدث؟</translation>
    </message>
    <message id="CHEERUP_BAD_AREYOUALL">
        <source>Are you all right?</source>
        <translation>هل أنت بخير؟</translation>
    </message>
    <message id="CHEERUP_BAD_YOULOOK">
        <source>You look tired. Relax!</source>
        <translation>تبدو متعبًا. استرخِ!</translation>
    </message>
    <message id="CHEERUP_BAD_CHEERUP">
        <source>Cheer up!</source>
        <translation>ابتهج!</translation>
    </message>
    <message id="CHEERUP_BAD_CHINUP">
        <source>Chin up!</source>
        <translation>ارفع رأسك!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTSO">
        <source>It's not so bad!</source>
        <translation>الأمر ليس سيئًا إلى هذا الحد!</translation>
    </message>
    <message id="CHEERUP_BAD_EVERYTHING">
        <source>Everything will be fine!</source>
        <translation>كل شيء سيكون على ما يرام!</translation>
    </message>
    <message id="CHEERUP_BAD_LOOKON">
        <source>Look on the bright side!</source>
        <translation>انظر إلى الجانب المشرق!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTTHE">
        <source>It's not the end of the world!</source>
        <translation>ليست نهاية العالم!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSOK">
        <source>That's OK!</source>
        <translation>لا بأس!</translation>
    </message>
    <message id="CHEERUP_BAD_ITHAPPENS">
        <source>It happens!</source>
        <translation>هذا يحدث!</translation>
    </message>
    <message id="CHEERUP_BAD_NOPROBLEM">
        <source>No problem!</source>
        <translation>لا مشكلة!</translation>
    </message>
    <message id="CHEERUP_BAD_DONTWORRY">
        <source>Don't worry!</source>
        <translation>لا تقلق!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSALL">
        <source>That's all right!</source>
        <translation>لا عليك!</translation>
    </message>
    <message id="CHEERUP_BAD_NEVER">
        <source>Never give up!</source>
        <translation>لا تستسلم أبدًا!</translation>
    </message>
    <message id="CHEERUP_BAD_FORGET">
        <source>Forget about it!</source>
        <translation>انسَ الأمر!</translation>
    </message>
    <message id="CHEERUP_BAD_NOHARM">
        <source>No harm done!</source>
        <translation>لم يحدث أي ضرر!</translation>
    </message>
    <message id="CHEERUP_BAD_IQUITE">
        <source>I quite understand.</source>
        <translation>أنا أتفهّم ذلك.</translation>
    </message>
    <message id="CHEERUP_BAD_ITSALL">
        <source>It's all part of learning!</source>
        <translation>هذا جزء من التعلّم!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSOK">
        <source>It's OK!</source>
        <translation>لا بأس بذلك!</translation>
    </message>
    <message id="MISC_DAY_MON">
        <source>Mon</source>
        <translation>الاثنين</translation>
    </message>
    <message id="MISC_DAY_TUE">
        <source>Tue</source>
        <translation>الثلاثاء</translation>
    </message>
    <message id="MISC_DAY_WED">
        <source>Wed</source>
        <translation>الأربعاء</translation>
    </message>
    <message id="MISC_DAY_THU">
        <source>Thu</source>
        <translation>الخميس</translation>
    </message>
    <message id="MISC_DAY_FRI">
        <source>Fri</source>
        <translation>الجمعة</translation>
    </message>
    <message id="MISC_DAY_SAT">
        <source>Sat</source>
        <translation>السبت</translation>
    </message>
    <message id="MISC_DAY_SUN">
        <source>Sun</source>
        <translation>الأحد</translation>
    </message>
    <message id="MISC_MONTH_JAN">
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message id="MISC_MONTH_FEB">
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message id="MISC_MONTH_MAR">
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message id="MISC_MONTH_APR">
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message id="MISC_MONTH_MAY">
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message id="MISC_MONTH_JUN">
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message id="MISC_MONTH_JUL">
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message id="MISC_MONTH_AUG">
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message id="MISC_MONTH_SEP">
        <source>Sep</source>
        <translation>سبتمبر</translation>
    </message>
    <message id="MISC_MONTH_OCT">
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message id="MISC_MONTH_NOV">
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message id="MISC_MONTH_DEC">
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
    <message id="MISC_MONTH_JANUARY">
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message id="MISC_MONTH_FEBRUARY">
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message id="MISC_MONTH_MARCH">
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message id="MISC_MONTH_APRIL">
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message id="MISC_MONTH_MAY_FULL">
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message id="MISC_MONTH_JUNE">
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message id="MISC_MONTH_JULY">
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message id="MISC_MONTH_AUGUST">
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message id="MISC_MONTH_SEPTEMBER">
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message id="MISC_MONTH_OCTOBER">
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message id="MISC_MONTH_NOVEMBER">
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message id="MISC_MONTH_DECEMBER">
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
    <message id="GAME_EXERCSISEREPEAT">
        <source>Repeat</source>
        <translation>إعادة</translation>
    </message>
    <message id="GAME_TITLES_NEW_WORDS">
        <source>New words</source>
        <translation>كلمات جديدة</translation>
    </message>
    <message id="GAME_TITLES_INTERVAL_TEST">
        <source>Interval test</source>
        <translation>اختبار المراجعة</translation>
    </message>
    <message id="GAME_TITLES_STRUGGLING_WORDS">
        <source>Struggling words</source>
        <translation>كلمات صعبة</translation>
    </message>
    <message id="GAME_TITLES_DICTIONARY_WORDS">
        <source>Dictionary words</source>
        <translation>كلمات القاموس</translation>
    </message>
    <message id="GAME_TITLES_POPULAR_WORDS">
        <source>Popular words</source>
        <translation>كلمات شائعة</translation>
    </message>
    <message id="SETTINGS_VOICE_MALE">
        <source>Male</source>
        <translation>رجالي</translation>
    </message>
    <message id="SETTINGS_VOICE_FEMALE">
        <source>Female</source>
        <translation>نسائي</translation>
    </message>
    <message id="SETTINGS_VOICE_MIXED">
        <source>Mixed</source>
        <translation>مختلط</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_British">
        <source>British</source>
        <translation>بريطاني</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_US">
        <source>American</source>
        <translation>أمريكي</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_MIXED">
        <source>Mixed</source>
        <translation>مختلط</translation>
    </message>
    <message id="GAME_WORDS">
        <source>words</source>
        <translation>كلمة</translation>
    </message>
    <message id="WORDS">
        <source>words</source>
        <translation>كلمة</translation>
    </message>
    <message id="DICTIONARIES">
        <source>dictionaries</source>
        <translation>قاموس</translation>
    </message>
    <message id="GAME_DICTIONARYNAME2">
        <source>My dictionary</source>
        <translation>قاموسي</translation>
    </message>
</context>
</TS>
