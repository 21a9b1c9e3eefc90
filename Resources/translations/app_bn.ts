<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name></name>
    <message id="SPLASH_TITLE">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SPLASH_SUBTITLE">
        <source>Learn English words every day</source>
        <translation>প্রতিদিন ইংরেজি শব্দ শিখুন</translation>
    </message>
    <message id="INTRO_TITLE_1">
        <source>New words every day</source>
        <translation>প্রতিদিন নতুন শব্দ</translation>
    </message>
    <message id="INTRO_DESC_1">
        <source>Every day you get fresh words picked for your level.</source>
        <translation>প্রতিদিন আপনার স্তর অনুযায়ী বাছাই করা নতুন শব্দ পাবেন।</translation>
    </message>
    <message id="INTRO_TITLE_2">
        <source>Short lessons</source>
        <translation>ছোট ছোট পাঠ</translation>
    </message>
    <message id="INTRO_DESC_2">
        <source>Learn each word with a picture, its sound and a translation in just a few minutes.</source>
        <translation>ছবি, উচ্চারণ আর অনুবাদসহ প্রতিটি শব্দ শিখুন মাত্র কয়েক মিনিটে।</translation>
    </message>
    <message id="INTRO_TITLE_3">
        <source>Stay motivated</source>
        <translation>উৎসাহ ধরে রাখুন</translation>
    </message>
    <message id="INTRO_DESC_3">
        <source>Keep your streak, collect crowns and climb the leaderboard.</source>
        <translation>আপনার ধারাবাহিকতা বজায় রাখুন, মুকুট সংগ্রহ করুন আর লিডারবোর্ডে উপরে উঠুন।</translation>
    </message>
    <message id="INTRO_TITLE_4">
        <source>Your dictionaries</source>
        <translation>আপনার অভিধান</translation>
    </message>
    <message id="INTRO_DESC_4">
        <source>Make your own dictionaries or pick one of the ready-made ones.</source>
        <translation>নিজের অভিধান তৈরি করুন অথবা তৈরি করা অভিধান থেকে বেছে নিন।</translation>
    </message>
    <message id="INTRO_START">
        <source>Start</source>
        <translation>শুরু করুন</translation>
    </message>
    <message id="LANGUAGE_TITLE">
        <source>Choose your native language</source>
        <translation>আপনার মাতৃভাষা বেছে নিন</translation>
    </message>
    <message id="LANGUAGE_CONTINUE">
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message id="LANGUAGE_SKIP_TEST">
        <source>I'm a beginner, skip the test</source>
        <translation>আমি নতুন শিখছি, পরীক্ষা বাদ দিন</translation>
    </message>
    <message id="LEVEL_TITLE">
        <source>How well do you know English?</source>
        <translation>আপনি ইংরেজি কতটা ভালো জানেন?</translation>
    </message>
    <message id="LEVEL_BEGINNER">
        <source>Beginner</source>
        <translation>প্রাথমিক</translation>
    </message>
    <message id="LEVEL_ELEMENTARY">
        <source>Elementary</source>
        <translation>মৌলিক</translation>
    </message>
    <message id="LEVEL_INTERMEDIATE">
        <source>Intermediate</source>
        <translation>মাঝারি</translation>
    </message>
    <message id="LEVEL_ADVANCED">
        <source>Advanced</source>
        <translation>উন্নত</translation>
    </message>
    <message id="LEVEL_IDONTKNOW">
        <source>I don't know</source>
        <translation>আমি জানি না</translation>
    </message>
    <message id="TEST_MANUAL_TITLE">
        <source>Placement test</source>
        <translation>স্তর নির্ধারণী পরীক্ষা</translation>
    </message>
    <message id="TEST_MANUAL_TEXT">
        <source>20 questions.
Pick the translation of the word in bold.
You have 60 seconds for each question.</source>
        <translation>20টি প্রশ্ন।
মোটা অক্ষরে লেখা শব্দটির অনুবাদ বেছে নিন।
প্রতিটি প্রশ্নের জন্য আপনার হাতে 60 সেকেন্ড।</translation>
    </message>
    <message id="TEST_MANUAL_START">
        <source>Start the test</source>
        <translation>পরীক্ষা শুরু করুন</translation>
    </message>
    <message id="TEST_QUESTION_COUNTER">
        <source>{question_id}/{total_questions}</source>
        <translation>{question_id}/{total_questions}</translation>
    </message>
    <message id="TEST_NEXT">
        <source>Next</source>
        <translation>পরবর্তী</translation>
    </message>
    <message id="TEST_LEAVE">
        <source>Leave the test</source>
        <translation>পরীক্ষা ছেড়ে দিন</translation>
    </message>
    <message id="TEST_CHOOSE_TRANSLATION">
        <source>Choose the translation</source>
        <translation>অনুবাদ বেছে নিন</translation>
    </message>
    <message id="TEST_RESULT_TITLE">
        <source>Test complete!</source>
        <translation>পরীক্ষা শেষ!</translation>
    </message>
    <message id="TEST_RESULT_LEVEL">
        <source>Your English level is {level}</source>
        <translation>আপনার ইংরেজির স্তর: {level}</translation>
    </message>
    <message id="TEST_RESULT_THANKS">
        <source>Thank you! Your lessons will match your level.</source>
        <translation>ধন্যবাদ! আপনার পাঠগুলো আপনার স্তরের সাথে মিলিয়ে দেওয়া হবে।</translation>
    </message>
    <message id="TEST_RESULT_START">
        <source>Start learning</source>
        <translation>শেখা শুরু করুন</translation>
    </message>
    <message id="TEST_RESULT_SHOW_ANSWERS">
        <source>Show answers</source>
        <translation>উত্তর দেখুন</translation>
    </message>
    <message id="TEST_RESULT_REPEAT">
        <source>Take the test again</source>
        <translation>আবার পরীক্ষা দিন</translation>
    </message>
    <message id="TEST_ANSWERS_TITLE">
        <source>Your answers</source>
        <translation>আপনার উত্তর</translation>
    </message>
    <message id="TEST_ANSWERS_MISTAKES">
        <source>Mistakes: {total_mistakes} of {total_questions}</source>
        <translation>ভুল: {total_questions}টির মধ্যে {total_mistakes}টি</translation>
    </message>
    <message id="TEST_ANSWER_ID">
        <source>{id}.</source>
        <translation>{id}.</translation>
    </message>
    <message id="TEST_ANSWER_USER">
        <source>Your answer: {user_answer}</source>
        <translation>আপনার উত্তর: {user_answer}</translation>
    </message>
    <message id="TEST_ANSWER_CORRECT">
        <source>Correct answer: {correct_answer}</source>
        <translation>সঠিক উত্তর: {correct_answer}</translation>
    </message>
    <message id="REGISTER_LINE1">
        <source>Almost there!</source>
        <translation>প্রায় হয়ে গেছে!</translation>
    </message>
    <message id="REGISTER_LINE2">
        <source>We're setting up your profile. This takes just a moment.</source>
        <translation>আমরা আপনার প্রোফাইল তৈরি করছি। এতে মাত্র এক মুহূর্ত লাগবে।</translation>
    </message>
    <message id="REGISTER_EMAIL_HINT">
        <source>Your e-mail</source>
        <translation>আপনার ই-মেইল</translation>
    </message>
    <message id="REGISTER_CONTINUE">
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message id="REGISTER_BACK">
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message id="LOADER_LINE1">
        <source>Preparing your words</source>
        <translation>আপনার শব্দগুলো প্রস্তুত করা হচ্ছে</translation>
    </message>
    <message id="LOADER_LINE2">
        <source>This will only take a moment</source>
        <translation>এক মুহূর্ত লাগবে মাত্র</translation>
    </message>
    <message id="POPUP_LOADING_TITLE">
        <source>Loading words</source>
        <translation>শব্দ লোড হচ্ছে</translation>
    </message>
    <message id="POPUP_LOADING_DESC">
        <source>Downloading pictures and sounds...</source>
        <translation>ছবি ও শব্দ ডাউনলোড হচ্ছে...</translation>
    </message>
    <message id="POPUP_REGISTER_TITLE">
        <source>Creating your profile</source>
        <translation>আপনার প্রোফাইল তৈরি হচ্ছে</translation>
    </message>
    <message id="POPUP_REGISTER_DESC">
        <source>Please wait a moment...</source>
        <translation>একটু অপেক্ষা করুন...</translation>
    </message>
    <message id="POPUP_RELOAD_TITLE">
        <source>Rebuild exercises?</source>
        <translation>অনুশীলন আবার তৈরি করবেন?</translation>
    </message>
    <message id="POPUP_RELOAD_DESC">
        <source>Today's exercises will be made again with your new settings.</source>
        <translation>আপনার নতুন সেটিংস অনুযায়ী আজকের অনুশীলন আবার তৈরি করা হবে।</translation>
    </message>
    <message id="POPUP_RELOAD_SAVE">
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message id="POPUP_RELOAD_CANCEL">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="NOTICE_OFFLINE">
        <source>No connection to the server. Tap to try again.</source>
        <translation>সার্ভারের সাথে সংযোগ নেই। আবার চেষ্টা করতে ট্যাপ করুন।</translation>
    </message>
    <message id="NOTICE_NO_SPACE">
        <source>Not enough space on the device. Free some space and tap to try again.</source>
        <translation>ডিভাইসে যথেষ্ট জায়গা নেই। কিছু জায়গা খালি করে আবার চেষ্টা করতে ট্যাপ করুন।</translation>
    </message>
    <message id="PROMO_TITLE">
        <source>Your first lesson</source>
        <translation>আপনার প্রথম পাঠ</translation>
    </message>
    <message id="PROMO_TEXT">
        <source>Your words for today are ready. Let's learn the first ones right now!</source>
        <translation>আজকের শব্দগুলো তৈরি। চলুন এখনই প্রথমগুলো শিখে ফেলি!</translation>
    </message>
    <message id="PROMO_START">
        <source>Let's go</source>
        <translation>চলুন শুরু করি</translation>
    </message>
    <message id="PROMO_LATER">
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message id="ADS_SPONSOR_TITLE">
        <source>Sponsored video</source>
        <translation>স্পনসর করা ভিডিও</translation>
    </message>
    <message id="ADS_SPONSOR_COUNTDOWN">
        <source>Your reward in {seconds} s</source>
        <translation>{seconds} সেকেন্ডে আপনার পুরস্কার</translation>
    </message>
    <message id="ADS_SPONSOR_CLOSE">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="HOME_TODAY">
        <source>Today's exercises</source>
        <translation>আজকের অনুশীলন</translation>
    </message>
    <message id="HOME_START">
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message id="HOME_EXERCISE_WORDS">
        <source>{amount} words</source>
        <translation>{amount}টি শব্দ</translation>
    </message>
    <message id="LESSON_TITLE">
        <source>Lesson</source>
        <translation>পাঠ</translation>
    </message>
    <message id="LESSON_BACK">
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message id="IN_1_HOUR">
        <source>in 1 hour</source>
        <translation>1 ঘণ্টা পরে</translation>
    </message>
    <message id="IN_2_HOUR">
        <source>in 2 hours</source>
        <translation>2 ঘণ্টা পরে</translation>
    </message>
    <message id="IN_3_HOUR">
        <source>in 3 hours</source>
        <translation>3 ঘণ্টা পরে</translation>
    </message>
    <message id="IN_4_HOUR">
        <source>in 4 hours</source>
        <translation>4 ঘণ্টা পরে</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TITLE">
        <source>Your hearts are full!</source>
        <translation>আপনার সব হার্ট ভরে গেছে!</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TEXT">
        <source>All five hearts are back. Time for a lesson!</source>
        <translation>পাঁচটি হার্টই ফিরে এসেছে। এবার একটি পাঠের সময়!</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TITLE">
        <source>New exercises are ready</source>
        <translation>নতুন অনুশীলন প্রস্তুত</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TEXT">
        <source>Today's new words are waiting for you.</source>
        <translation>আজকের নতুন শব্দগুলো আপনার অপেক্ষায়।</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TITLE_EN">
        <source>Time for English!</source>
        <translation>ইংরেজির সময় হয়েছে!</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TEXT">
        <source>A few minutes a day keep your words fresh. Let's practise!</source>
        <translation>দিনে কয়েক মিনিট অনুশীলনে শব্দগুলো মনে থাকে। চলুন অনুশীলন করি!</translation>
    </message>
    <message id="TEST_BEGINNER_LOWER">
        <source>beginner</source>
        <translation>প্রাথমিক</translation>
    </message>
    <message id="TEST_BEGINNER_UCFIRST">
        <source>Beginner</source>
        <translation>প্রাথমিক</translation>
    </message>
    <message id="TEST_ELEMENTARY_LOWER">
        <source>elementary</source>
        <translation>মৌলিক</translation>
    </message>
    <message id="TEST_ELEMENTARY_UCFIRST">
        <source>Elementary</source>
        <translation>মৌলিক</translation>
    </message>
    <message id="TEST_INTERMEDIATE_LOWER">
        <source>intermediate</source>
        <translation>মাঝারি</translation>
    </message>
    <message id="TEST_INTERMEDIATE_UCFIRST">
        <source>Intermediate</source>
        <translation>মাঝারি</translation>
    </message>
    <message id="TEST_ADVANCED_LOWER">
        <source>advanced</source>
        <translation>উন্নত</translation>
    </message>
    <message id="TEST_ADVANCED_UCFIRST">
        <source>Advanced</source>
        <translation>উন্নত</translation>
    </message>
    <message id="TITLE_NEWWORD">
        <source>New word</source>
        <translation>নতুন শব্দ</translation>
    </message>
    <message id="TITLE_CHOOSE">
        <source>Choose the right word</source>
        <translation>সঠিক শব্দটি বেছে নিন</translation>
    </message>
    <message id="TITLE_LISTENWORD">
        <source>Listen and choose the translation</source>
        <translation>শুনুন এবং অনুবাদ বেছে নিন</translation>
    </message>
    <message id="TITLE_DOYOU">
        <source>Do you know this word?</source>
        <translation>আপনি কি এই শব্দটি জানেন?</translation>
    </message>
    <message id="TITLE_LISTENPHOTO">
        <source>Listen and choose the picture</source>
        <translation>শুনুন এবং ছবি বেছে নিন</translation>
    </message>
    <message id="TITLE_FILL">
        <source>Write the word</source>
        <translation>শব্দটি লিখুন</translation>
    </message>
    <message id="TITLE_CREATE">
        <source>Build the word</source>
        <translation>শব্দটি সাজান</translation>
    </message>
    <message id="NEWQUESTIONMODE_GREAT">
        <source>Great!</source>
        <translation>দারুণ!</translation>
    </message>
    <message id="NEWQUESTIONMODE_STUDY">
        <source>Got it</source>
        <translation>বুঝেছি</translation>
    </message>
    <message id="NEWQUESTIONMODE_FINISH">
        <source>Finish</source>
        <translation>শেষ করুন</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREAWESOME">
        <source>You're awesome!</source>
        <translation>আপনি অসাধারণ!</translation>
    </message>
    <message id="CHEERUP_GOOD_BEAUTIFUL">
        <source>Beautiful!</source>
        <translation>চমৎকার!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOODJOB">
        <source>Good job!</source>
        <translation>ভালো কাজ!</translation>
    </message>
    <message id="CHEERUP_GOOD_WHATA">
        <source>What a result!</source>
        <translation>কী দারুণ ফল!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUDID">
        <source>You did it!</source>
        <translation>আপনি পেরেছেন!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATS">
        <source>That's right!</source>
        <translation>একদম ঠিক!</translation>
    </message>
    <message id="CHEERUP_GOOD_WELLDONE">
        <source>Well done!</source>
        <translation>সাবাশ!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPGOING">
        <source>Keep going!</source>
        <translation>এভাবেই চালিয়ে যান!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPPUSHING">
        <source>Keep pushing!</source>
        <translation>থামবেন না!</translation>
    </message>
    <message id="CHEERUP_GOOD_OHYES">
        <source>Oh yes!</source>
        <translation>ওহ হ্যাঁ!</translation>
    </message>
    <message id="CHEERUP_GOOD_CONGRATULATIONS">
        <source>Congratulations!</source>
        <translation>অভিনন্দন!</translation>
    </message>
    <message id="CHEERUP_GOOD_THISONE">
        <source>You nailed this one!</source>
        <translation>এটা একদম নিখুঁত হয়েছে!</translation>
    </message>
    <message id="CHEERUP_GOOD_NOWORDS">
        <source>No words, just wow!</source>
        <translation>ভাষা নেই, শুধু ওয়াও!</translation>
    </message>
    <message id="CHEERUP_GOOD_ILOVE">
        <source>I love it!</source>
        <translation>খুব ভালো লাগল!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUARE">
        <source>You're on fire!</source>
        <translation>আপনি দুর্দান্ত ফর্মে আছেন!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOOD">
        <source>Good!</source>
        <translation>ভালো!</translation>
    </message>
    <message id="CHEERUP_GOOD_EXCELLENT">
        <source>Excellent!</source>
        <translation>অসাধারণ!</translation>
    </message>
    <message id="CHEERUP_GOOD_RIGHTON">
        <source>Right on!</source>
        <translation>ঠিক তাই!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATSAREAL">
        <source>That's a real success!</source>
        <translation>এটা সত্যিকারের সাফল্য!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUMASTERED">
        <source>You've mastered it!</source>
        <translation>আপনি এটা আয়ত্ত করেছেন!</translation>
    </message>
    <message id="CHEERUP_GOOD_ITSPERFECT">
        <source>It's perfect!</source>
        <translation>নিখুঁত!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREFANTASTIC">
        <source>You're fantastic!</source>
        <translation>আপনি অনবদ্য!</translation>
    </message>
    <message id="CHEERUP_GOOD_GREAT">
        <source>Great!</source>
        <translation>দুর্দান্ত!</translation>
    </message>
    <message id="CHEERUP_BAD_WHATSTHEMATTER">
        <source>What's the matter?</source>
        <translation>কী হয়েছে?</translation>
    </message>
    <message id="CHEERUP_BAD_WHATS_WRONG">
        <source>What went wrong?</source>
        <translation>কোথায় ভুল হলো?</translation>
    </message>
    <message id="CHEERUP_BAD_AREYOUALL">
        <source>Are you all right?</source>
        <translation>আপনি ঠিক আছেন তো?</translation>
    </message>
    <message id="CHEERUP_BAD_YOULOOK">
        <source>You look tired. Relax!</source>
        <translation>আপনাকে ক্লান্ত লাগছে। একটু বিশ্রাম নিন!</translation>
    </message>
    <message id="CHEERUP_BAD_CHEERUP">
        <source>Cheer up!</source>
        <translation>মন খারাপ করবেন না!</translation>
    </message>
    <message id="CHEERUP_BAD_CHINUP">
        <source>Chin up!</source>
        <translation>মাথা উঁচু রাখুন!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTSO">
        <source>It's not so bad!</source>
        <translation>এতটা খারাপ নয়!</translation>
    </message>
    <message id="CHEERUP_BAD_EVERYTHING">
        <source>Everything will be fine!</source>
        <translation>সব ঠিক হয়ে যাবে!</translation>
    </message>
    <message id="CHEERUP_BAD_LOOKON">
        <source>Look on the bright side!</source>
        <translation>ভালো দিকটা দেখুন!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTTHE">
        <source>It's not the end of the world!</source>
        <translation>এটা পৃথিবীর শেষ নয়!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSOK">
        <source>That's OK!</source>
        <translation>কোনো ব্যাপার না!</translation>
    </message>
    <message id="CHEERUP_BAD_ITHAPPENS">
        <source>It happens!</source>
        <translation>এমন হয়েই থাকে!</translation>
    </message>
    <message id="CHEERUP_BAD_NOPROBLEM">
        <source>No problem!</source>
        <translation>কোনো সমস্যা নেই!</translation>
    </message>
    <message id="CHEERUP_BAD_DONTWORRY">
        <source>Don't worry!</source>
        <translation>চিন্তা করবেন না!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSALL">
        <source>That's all right!</source>
        <translation>সব ঠিক আছে!</translation>
    </message>
    <message id="CHEERUP_BAD_NEVER">
        <source>Never give up!</source>
        <translation>কখনো হাল ছাড়বেন না!</translation>
    </message>
    <message id="CHEERUP_BAD_FORGET">
        <source>Forget about it!</source>
        <translation>ভুলে যান!</translation>
    </message>
    <message id="CHEERUP_BAD_NOHARM">
        <source>No harm done!</source>
        <translation>কোনো ক্ষতি হয়নি!</translation>
    </message>
    <message id="CHEERUP_BAD_IQUITE">
        <source>I quite understand.</source>
        <translation>আমি বুঝতে পারছি।</translation>
    </message>
    <message id="CHEERUP_BAD_ITSALL">
        <source>It's all part of learning!</source>
        <translation>এটা শেখারই অংশ!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSOK">
        <source>It's OK!</source>
        <translation>ঠিক আছে!</translation>
    </message>
    <message id="MISC_DAY_MON">
        <source>Mon</source>
        <translation>সোম</translation>
    </message>
    <message id="MISC_DAY_TUE">
        <source>Tue</source>
        <translation>মঙ্গল</translation>
    </message>
    <message id="MISC_DAY_WED">
        <source>Wed</source>
        <translation>বুধ</translation>
    </message>
    <message id="MISC_DAY_THU">
        <source>Thu</source>
        <translation>বৃহঃ</translation>
    </message>
    <message id="MISC_DAY_FRI">
        <source>Fri</source>
        <translation>শুক্র</translation>
    </message>
    <message id="MISC_DAY_SAT">
        <source>Sat</source>
        <translation>শনি</translation>
    </message>
    <message id="MISC_DAY_SUN">
        <source>Sun</source>
        <translation>রবি</translation>
    </message>
    <message id="MISC_MONTH_JAN">
        <source>Jan</source>
        <translation>জানু</translation>
    </message>
    <message id="MISC_MONTH_FEB">
        <source>Feb</source>
        <translation>ফেব্রু</translation>
    </message>
    <message id="MISC_MONTH_MAR">
        <source>Mar</source>
        <translation>মার্চ</translation>
    </message>
    <message id="MISC_MONTH_APR">
        <source>Apr</source>
        <translation>এপ্রিল</translation>
    </message>
    <message id="MISC_MONTH_MAY">
        <source>May</source>
        <translation>মে</translation>
    </message>
    <message id="MISC_MONTH_JUN">
        <source>Jun</source>
        <translation>জুন</translation>
    </message>
    <message id="MISC_MONTH_JUL">
        <source>Jul</source>
        <translation>জুলাই</translation>
    </message>
    <message id="MISC_MONTH_AUG">
        <source>Aug</source>
        <translation>আগস্ট</translation>
    </message>
    <message id="MISC_MONTH_SEP">
        <source>Sep</source>
        <translation>সেপ্টে</translation>
    </message>
    <message id="MISC_MONTH_OCT">
        <source>Oct</source>
        <translation>অক্টো</translation>
    </message>
    <message id="MISC_MONTH_NOV">
        <source>Nov</source>
        <translation>নভে</translation>
    </message>
    <message id="MISC_MONTH_DEC">
        <source>Dec</source>
        <translation>ডিসে</translation>
    </message>
    <message id="MISC_MONTH_JANUARY">
        <source>January</source>
        <translation>জানুয়ারি</translation>
    </message>
    <message id="MISC_MONTH_FEBRUARY">
        <source>February</source>
        <translation>ফেব্রুয়ারি</translation>
    </message>
    <message id="MISC_MONTH_MARCH">
        <source>March</source>
        <translation>মার্চ</translation>
    </message>
    <message id="MISC_MONTH_APRIL">
        <source>April</source>
        <translation>এপ্রিল</translation>
    </message>
    <message id="MISC_MONTH_MAY_FULL">
        <source>May</source>
        <translation>মে</translation>
    </message>
    <message id="MISC_MONTH_JUNE">
        <source>June</source>
        <translation>জুন</translation>
    </message>
    <message id="MISC_MONTH_JULY">
        <source>July</source>
        <translation>জুলাই</translation>
    </message>
    <message id="MISC_MONTH_AUGUST">
        <source>August</source>
        <translation>আগস্ট</translation>
    </message>
    <message id="MISC_MONTH_SEPTEMBER">
        <source>September</source>
        <translation>সেপ্টেম্বর</translation>
    </message>
    <message id="MISC_MONTH_OCTOBER">
        <source>October</source>
        <translation>অক্টোবর</translation>
    </message>
    <message id="MISC_MONTH_NOVEMBER">
        <source>November</source>
        <translation>নভেম্বর</translation>
    </message>
    <message id="MISC_MONTH_DECEMBER">
        <source>December</source>
        <translation>ডিসেম্বর</translation>
    </message>
    <message id="GAME_EXERCSISEREPEAT">
        <source>Repeat</source>
        <translation>আবার করুন</translation>
    </message>
    <message id="GAME_TITLES_NEW_WORDS">
        <source>New words</source>
        <translation>নতুন শব্দ</translation>
    </message>
    <message id="GAME_TITLES_INTERVAL_TEST">
        <source>Interval test</source>
        <translation>পুনরালোচনা পরীক্ষা</translation>
    </message>
    <message id="GAME_TITLES_STRUGGLING_WORDS">
        <source>Struggling words</source>
        <translation>কঠিন শব্দ</translation>
    </message>
    <message id="GAME_TITLES_DICTIONARY_WORDS">
        <source>Dictionary words</source>
        <translation>অভিধানের শব্দ</translation>
    </message>
    <message id="GAME_TITLES_POPULAR_WORDS">
        <source>Popular words</source>
        <translation>জনপ্রিয় শব্দ</translation>
    </message>
    <message id="SETTINGS_VOICE_MALE">
        <source>Male</source>
        <translation>পুরুষ</translation>
    </message>
    <message id="SETTINGS_VOICE_FEMALE">
        <source>Female</source>
        <translation>নারী</translation>
    </message>
    <message id="SETTINGS_VOICE_MIXED">
        <source>Mixed</source>
        <translation>মিশ্র</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_British">
        <source>British</source>
        <translation>ব্রিটিশ</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_US">
        <source>American</source>
        <translation>আমেরিকান</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_MIXED">
        <source>Mixed</source>
        <translation>মিশ্র</translation>
    </message>
    <message id="GAME_WORDS">
        <source>words</source>
        <translation>শব্দ</translation>
    </message>
    <message id="WORDS">
        <source>words</source>
        <translation>শব্দ</translation>
    </message>
    <message id="DICTIONARIES">
        <source>dictionaries</source>
        <translation>অভিধান</translation>
    </message>
    <message id="GAME_DICTIONARYNAME2">
        <source>My dictionary</source>
        <translation>আমার অভিধান</translation>
    </message>
</context>
</TS>
