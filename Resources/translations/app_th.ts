<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="SPLASH_TITLE">
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message id="SPLASH_SUBTITLE">
        <source>Learn English words every day</source>
        <translation>เรียนคำศัพท์ภาษาอังกฤษทุกวัน</translation>
    </message>
    <message id="INTRO_TITLE_1">
        <source>New words every day</source>
        <translation>คำศัพท์ใหม่ทุกวัน</translation>
    </message>
    <message id="INTRO_DESC_1">
        <source>Every day you get fresh words picked for your level.</source>
        <translation>ทุกวันคุณจะได้รับคำศัพท์ใหม่ที่เลือกมาให้ตรงกับระดับของคุณ</translation>
    </message>
    <message id="INTRO_TITLE_2">
        <source>Short lessons</source>
        <translation>บทเรียนสั้นๆ</translation>
    </message>
    <message id="INTRO_DESC_2">
        <source>Learn each word with a picture, its sound and a translation in just a few minutes.</source>
        <translation>เรียนรู้แต่ละคำพร้อมภาพ เสียง และคำแปล ในเวลาเพียงไม่กี่นาที</translation>
    </message>
    <message id="INTRO_TITLE_3">
        <source>Stay motivated</source>
        <translation>มีแรงจูงใจอยู่เสมอ</translation>
    </message>
    <message id="INTRO_DESC_3">
        <source>Keep your streak, collect crowns and climb the leaderboard.</source>
        <translation>รักษาสถิติต่อเนื่อง สะสมมงกุฎ และไต่อันดับในกระดานผู้นำ</translation>
    </message>
    <message id="INTRO_TITLE_4">
        <source>Your dictionaries</source>
        <translation>พจนานุกรมของคุณ</translation>
    </message>
    <message id="INTRO_DESC_4">
        <source>Make your own dictionaries or pick one of the ready-made ones.</source>
        <translation>สร้างพจนานุกรมของคุณเอง หรือเลือกจากชุดที่มีให้</translation>
    </message>
    <message id="INTRO_START">
        <source>Start</source>
        <translation>เริ่มเลย</translation>
    </message>
    <message id="LANGUAGE_TITLE">
        <source>Choose your native language</source>
        <translation>เลือกภาษาแม่ของคุณ</translation>
    </message>
    <message id="LANGUAGE_CONTINUE">
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="LANGUAGE_SKIP_TEST">
        <source>I'm a beginner, skip the test</source>
        <translation>ฉันเพิ่งเริ่มต้น ข้ามแบบทดสอบ</translation>
    </message>
    <message id="LEVEL_TITLE">
        <source>How well do you know English?</source>
        <translation>คุณรู้ภาษาอังกฤษดีแค่ไหน?</translation>
    </message>
    <message id="LEVEL_BEGINNER">
        <source>Beginner</source>
        <translation>เริ่มต้น</translation>
    </message>
    <message id="LEVEL_ELEMENTARY">
        <source>Elementary</source>
        <translation>พื้นฐาน</translation>
    </message>
    <message id="LEVEL_INTERMEDIATE">
        <source>Intermediate</source>
        <translation>ปานกลาง</translation>
    </message>
    <message id="LEVEL_ADVANCED">
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message id="LEVEL_IDONTKNOW">
        <source>I don't know</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="TEST_MANUAL_TITLE">
        <source>Placement test</source>
        <translation>แบบทดสอบวัดระดับ</translation>
    </message>
    <message id="TEST_MANUAL_TEXT">
        <source>20 questions.
Pick the translation of the word in bold.
You have 60 seconds for each question.</source>
        <translation>20 คำถาม
เลือกคำแปลของคำที่เป็นตัวหนา
คุณมีเวลา 60 วินาทีต่อคำถาม</translation>
    </message>
    <message id="TEST_MANUAL_START">
        <source>Start the test</source>
        <translation>เริ่มทำแบบทดสอบ</translation>
    </message>
    <message id="TEST_QUESTION_COUNTER">
        <source>{question_id}/{total_questions}</source>
        <translation>{question_id}/{total_questions}</translation>
    </message>
    <message id="TEST_NEXT">
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message id="TEST_LEAVE">
        <source>Leave the test</source>
        <translation>ออกจากแบบทดสอบ</translation>
    </message>
    <message id="TEST_CHOOSE_TRANSLATION">
        <source>Choose the translation</source>
        <translation>เลือกคำแปล</translation>
    </message>
    <message id="TEST_RESULT_TITLE">
        <source>Test complete!</source>
        <translation>ทำแบบทดสอบเสร็จแล้ว!</translation>
    </message>
    <message id="TEST_RESULT_LEVEL">
        <source>Your English level is {level}</source>
        <translation>ระดับภาษาอังกฤษของคุณคือ {level}</translation>
    </message>
    <message id="TEST_RESULT_THANKS">
        <source>Thank you! Your lessons will match your level.</source>
        <translation>ขอบคุณ! บทเรียนของคุณจะตรงกับระดับของคุณ</translation>
    </message>
    <message id="TEST_RESULT_START">
        <source>Start learning</source>
        <translation>เริ่มเรียน</translation>
    </message>
    <message id="TEST_RESULT_SHOW_ANSWERS">
        <source>Show answers</source>
        <translation>ดูคำตอบ</translation>
    </message>
    <message id="TEST_RESULT_REPEAT">
        <source>Take the test again</source>
        <translation>ทำแบบทดสอบอีกครั้ง</translation>
    </message>
    <message id="TEST_ANSWERS_TITLE">
        <source>Your answers</source>
        <translation>คำตอบของคุณ</translation>
    </message>
    <message id="TEST_ANSWERS_MISTAKES">
        <source>Mistakes: {total_mistakes} of {total_questions}</source>
        <translation>ผิด: {total_mistakes} จาก {total_questions}</translation>
    </message>
    <message id="TEST_ANSWER_ID">
        <source>{id}.</source>
        <translation>{id}.</translation>
    </message>
    <message id="TEST_ANSWER_USER">
        <source>Your answer: {user_answer}</source>
        <translation>คำตอบของคุณ: {user_answer}</translation>
    </message>
    <message id="TEST_ANSWER_CORRECT">
        <source>Correct answer: {correct_answer}</source>
        <translation>คำตอบที่ถูก: {correct_answer}</translation>
    </message>
    <message id="REGISTER_LINE1">
        <source>Almost there!</source>
        <translation>ใกล้เสร็จแล้ว!</translation>
    </message>
    <message id="REGISTER_LINE2">
        <source>We're setting up your profile. This takes just a moment.</source>
        <translation>เรากำลังตั้งค่าโปรไฟล์ของคุณ ใช้เวลาเพียงครู่เดียว</translation>
    </message>
    <message id="REGISTER_EMAIL_HINT">
        <source>Your e-mail</source>
        <translation>อีเมลของคุณ</translation>
    </message>
    <message id="REGISTER_CONTINUE">
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="REGISTER_BACK">
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message id="LOADER_LINE1">
        <source>Preparing your words</source>
        <translation>กำลังเตรียมคำศัพท์ของคุณ</translation>
    </message>
    <message id="LOADER_LINE2">
        <source>This will only take a moment</source>
        <translation>ใช้เวลาเพียงครู่เดียว</translation>
    </message>
    <message id="POPUP_LOADING_TITLE">
        <source>Loading words</source>
        <translation>กำลังโหลดคำศัพท์</translation>
    </message>
    <message id="POPUP_LOADING_DESC">
        <source>Downloading pictures and sounds...</source>
        <translation>กำลังดาวน์โหลดรูปภาพและเสียง...</translation>
    </message>
    <message id="POPUP_REGISTER_TITLE">
        <source>Creating your profile</source>
        <translation>กำลังสร้างโปรไฟล์ของคุณ</translation>
    </message>
    <message id="POPUP_REGISTER_DESC">
        <source>Please wait a moment...</source>
        <translation>โปรดรอสักครู่...</translation>
    </message>
    <message id="POPUP_RELOAD_TITLE">
        <source>Rebuild exercises?</source>
        <translation>สร้างแบบฝึกหัดใหม่?</translation>
    </message>
    <message id="POPUP_RELOAD_DESC">
        <source>Today's exercises will be made again with your new settings.</source>
        <translation>แบบฝึกหัดของวันนี้จะถูกสร้างใหม่ตามการตั้งค่าใหม่ของคุณ</translation>
    </message>
    <message id="POPUP_RELOAD_SAVE">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="POPUP_RELOAD_CANCEL">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="NOTICE_OFFLINE">
        <source>No connection to the server. Tap to try again.</source>
        <translation>ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์ได้ แตะเพื่อลองอีกครั้ง</translation>
    </message>
    <message id="NOTICE_NO_SPACE">
        <source>Not enough space on the device. Free some space and tap to try again.</source>
        <translation>พื้นที่ในอุปกรณ์ไม่เพียงพอ โปรดเพิ่มพื้นที่ว่างแล้วแตะเพื่อลองอีกครั้ง</translation>
    </message>
    <message id="PROMO_TITLE">
        <source>Your first lesson</source>
        <translation>บทเรียนแรกของคุณ</translation>
    </message>
    <message id="PROMO_TEXT">
        <source>Your words for today are ready. Let's learn the first ones right now!</source>
        <translation>คำศัพท์ของวันนี้พร้อมแล้ว มาเรียนคำแรกๆ กันเลย!</translation>
    </message>
    <message id="PROMO_START">
        <source>Let's go</source>
        <translation>ไปกันเลย</translation>
    </message>
    <message id="PROMO_LATER">
        <source>Later</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message id="ADS_SPONSOR_TITLE">
        <source>Sponsored video</source>
        <translation>วิดีโอจากผู้สนับสนุน</translation>
    </message>
    <message id="ADS_SPONSOR_COUNTDOWN">
        <source>Your reward in {seconds} s</source>
        <translation>รับรางวัลใน {seconds} วินาที</translation>
    </message>
    <message id="ADS_SPONSOR_CLOSE">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="HOME_TODAY">
        <source>Today's exercises</source>
        <translation>แบบฝึกหัดวันนี้</translation>
    </message>
    <message id="HOME_START">
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message id="HOME_EXERCISE_WORDS">
        <source>{amount} words</source>
        <translation>{amount} คำ</translation>
    </message>
    <message id="LESSON_TITLE">
        <source>Lesson</source>
        <translation>บทเรียน</translation>
    </message>
    <message id="LESSON_BACK">
        <source>Back</source>
        <translation>กลับ</translation>
    </message>
    <message id="IN_1_HOUR">
        <source>in 1 hour</source>
        <translation>ในอีก 1 ชั่วโมง</translation>
    </message>
    <message id="IN_2_HOUR">
        <source>in 2 hours</source>
        <translation>ในอีก 2 ชั่วโมง</translation>
    </message>
    <message id="IN_3_HOUR">
        <source>in 3 hours</source>
        <translation>ในอีก 3 ชั่วโมง</translation>
    </message>
    <message id="IN_4_HOUR">
        <source>in 4 hours</source>
        <translation>ในอีก 4 ชั่วโมง</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TITLE">
        <source>Your hearts are full!</source>
        <translation>หัวใจของคุณเต็มแล้ว!</translation>
    </message>
    <message id="NTF_FULL_ENERGY_TEXT">
        <source>All five hearts are back. Time for a lesson!</source>
        <translation>หัวใจทั้งห้าดวงกลับมาแล้ว ได้เวลาเรียนแล้ว!</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TITLE">
        <source>New exercises are ready</source>
        <translation>แบบฝึกหัดใหม่พร้อมแล้ว</translation>
    </message>
    <message id="NTF_NEW_EXERCISE_TEXT">
        <source>Today's new words are waiting for you.</source>
        <translation>คำศัพท์ใหม่ของวันนี้กำลังรอคุณอยู่</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TITLE_EN">
        <source>Time for English!</source>
        <translation>ได้เวลาภาษาอังกฤษแล้ว!</translation>
    </message>
    <message id="NTF_CONTINUE_PLAY_TEXT">
        <source>A few minutes a day keep your words fresh. Let's practise!</source>
        <translation>วันละไม่กี่นาทีช่วยให้จำคำศัพท์ได้ มาฝึกกันเถอะ!</translation>
    </message>
    <message id="TEST_BEGINNER_LOWER">
        <source>beginner</source>
        <translation>เริ่มต้น</translation>
    </message>
    <message id="TEST_BEGINNER_UCFIRST">
        <source>Beginner</source>
        <translation>เริ่มต้น</translation>
    </message>
    <message id="TEST_ELEMENTARY_LOWER">
        <source>elementary</source>
        <translation>พื้นฐาน</translation>
    </message>
    <message id="TEST_ELEMENTARY_UCFIRST">
        <source>Elementary</source>
        <translation>พื้นฐาน</translation>
    </message>
    <message id="TEST_INTERMEDIATE_LOWER">
        <source>intermediate</source>
        <translation>ปานกลาง</translation>
    </message>
    <message id="TEST_INTERMEDIATE_UCFIRST">
        <source>Intermediate</source>
        <translation>ปานกลาง</translation>
    </message>
    <message id="TEST_ADVANCED_LOWER">
        <source>advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message id="TEST_ADVANCED_UCFIRST">
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message id="TITLE_NEWWORD">
        <source>New word</source>
        <translation>คำศัพท์ใหม่</translation>
    </message>
    <message id="TITLE_CHOOSE">
        <source>Choose the right word</source>
        <translation>เลือกคำที่ถูกต้อง</translation>
    </message>
    <message id="TITLE_LISTENWORD">
        <source>Listen and choose the translation</source>
        <translation>ฟังแล้วเลือกคำแปล</translation>
    </message>
    <message id="TITLE_DOYOU">
        <source>Do you know this word?</source>
        <translation>คุณรู้จักคำนี้ไหม?</translation>
    </message>
    <message id="TITLE_LISTENPHOTO">
        <source>Listen and choose the picture</source>
        <translation>ฟังแล้วเลือกรูปภาพ</translation>
    </message>
    <message id="TITLE_FILL">
        <source>Write the word</source>
        <translation>เขียนคำศัพท์</translation>
    </message>
    <message id="TITLE_CREATE">
        <source>Build the word</source>
        <translation>เรียงตัวอักษรให้เป็นคำ</translation>
    </message>
    <message id="NEWQUESTIONMODE_GREAT">
        <source>Great!</source>
        <translation>เยี่ยม!</translation>
    </message>
    <message id="NEWQUESTIONMODE_STUDY">
        <source>Got it</source>
        <translation>เข้าใจแล้ว</translation>
    </message>
    <message id="NEWQUESTIONMODE_FINISH">
        <source>Finish</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREAWESOME">
        <source>You're awesome!</source>
        <translation>คุณสุดยอดมาก!</translation>
    </message>
    <message id="CHEERUP_GOOD_BEAUTIFUL">
        <source>Beautiful!</source>
        <translation>งดงาม!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOODJOB">
        <source>Good job!</source>
        <translation>ทำได้ดีมาก!</translation>
    </message>
    <message id="CHEERUP_GOOD_WHATA">
        <source>What a result!</source>
        <translation>ผลงานยอดเยี่ยม!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUDID">
        <source>You did it!</source>
        <translation>คุณทำได้แล้ว!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATS">
        <source>That's right!</source>
        <translation>ถูกต้อง!</translation>
    </message>
    <message id="CHEERUP_GOOD_WELLDONE">
        <source>Well done!</source>
        <translation>เก่งมาก!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPGOING">
        <source>Keep going!</source>
        <translation>ทำต่อไปนะ!</translation>
    </message>
    <message id="CHEERUP_GOOD_KEEPPUSHING">
        <source>Keep pushing!</source>
        <translation>สู้ต่อไป!</translation>
    </message>
    <message id="CHEERUP_GOOD_OHYES">
        <source>Oh yes!</source>
        <translation>โอ้ ใช่เลย!</translation>
    </message>
    <message id="CHEERUP_GOOD_CONGRATULATIONS">
        <source>Congratulations!</source>
        <translation>ยินดีด้วย!</translation>
    </message>
    <message id="CHEERUP_GOOD_THISONE">
        <source>You nailed this one!</source>
        <translation>ข้อนี้ตอบได้เป๊ะ!</translation>
    </message>
    <message id="CHEERUP_GOOD_NOWORDS">
        <source>No words, just wow!</source>
        <translation>ไม่มีคำบรรยาย ว้าวมาก!</translation>
    </message>
    <message id="CHEERUP_GOOD_ILOVE">
        <source>I love it!</source>
        <translation>ชอบมาก!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUARE">
        <source>You're on fire!</source>
        <translation>คุณกำลังมาแรง!</translation>
    </message>
    <message id="CHEERUP_GOOD_GOOD">
        <source>Good!</source>
        <translation>ดี!</translation>
    </message>
    <message id="CHEERUP_GOOD_EXCELLENT">
        <source>Excellent!</source>
        <translation>ยอดเยี่ยม!</translation>
    </message>
    <message id="CHEERUP_GOOD_RIGHTON">
        <source>Right on!</source>
        <translation>ตรงเป๊ะ!</translation>
    </message>
    <message id="CHEERUP_GOOD_THATSAREAL">
        <source>That's a real success!</source>
        <translation>นี่คือความสำเร็จที่แท้จริง!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUMASTERED">
        <source>You've mastered it!</source>
        <translation>คุณเชี่ยวชาญแล้ว!</translation>
    </message>
    <message id="CHEERUP_GOOD_ITSPERFECT">
        <source>It's perfect!</source>
        <translation>สมบูรณ์แบบ!</translation>
    </message>
    <message id="CHEERUP_GOOD_YOUAREFANTASTIC">
        <source>You're fantastic!</source>
        <translation>คุณยอดเยี่ยมสุดๆ!</translation>
    </message>
    <message id="CHEERUP_GOOD_GREAT">
        <source>Great!</source>
        <translation>เจ๋งมาก!</translation>
    </message>
    <message id="CHEERUP_BAD_WHATSTHEMATTER">
        <source>What's the matter?</source>
        <translation>เกิดอะไรขึ้น?</translation>
    </message>
    <message id="CHEERUP_BAD_WHATS_WRONG">
        <source>What went wrong?</source>
        <translation>ผิดพลาดตรงไหนนะ?</translation>
    </message>
    <message id="CHEERUP_BAD_AREYOUALL">
        <source>Are you all right?</source>
        <translation>คุณโอเคไหม?</translation>
    </message>
    <message id="CHEERUP_BAD_YOULOOK">
        <source>You look tired. Relax!</source>
        <translation>ดูเหนื่อยนะ พักสักหน่อย!</translation>
    </message>
    <message id="CHEERUP_BAD_CHEERUP">
        <source>Cheer up!</source>
        <translation>ร่าเริงเข้าไว้!</translation>
    </message>
    <message id="CHEERUP_BAD_CHINUP">
        <source>Chin up!</source>
        <translation>เงยหน้าขึ้น!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTSO">
        <source>It's not so bad!</source>
        <translation>ไม่ได้แย่ขนาดนั้น!</translation>
    </message>
    <message id="CHEERUP_BAD_EVERYTHING">
        <source>Everything will be fine!</source>
        <translation>ทุกอย่างจะดีเอง!</translation>
    </message>
    <message id="CHEERUP_BAD_LOOKON">
        <source>Look on the bright side!</source>
        <translation>มองในแง่ดีไว้!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSNOTTHE">
        <source>It's not the end of the world!</source>
        <translation>ไม่ใช่วันสิ้นโลกสักหน่อย!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSOK">
        <source>That's OK!</source>
        <translation>ไม่เป็นไร!</translation>
    </message>
    <message id="CHEERUP_BAD_ITHAPPENS">
        <source>It happens!</source>
        <translation>เกิดขึ้นได้!</translation>
    </message>
    <message id="CHEERUP_BAD_NOPROBLEM">
        <source>No problem!</source>
        <translation>ไม่มีปัญหา!</translation>
    </message>
    <message id="CHEERUP_BAD_DONTWORRY">
        <source>Don't worry!</source>
        <translation>ไม่ต้องกังวล!</translation>
    </message>
    <message id="CHEERUP_BAD_THATSALL">
        <source>That's all right!</source>
        <translation>ไม่เป็นไรเลย!</translation>
    </message>
    <message id="CHEERUP_BAD_NEVER">
        <source>Never give up!</source>
        <translation>อย่ายอมแพ้!</translation>
    </message>
    <message id="CHEERUP_BAD_FORGET">
        <source>Forget about it!</source>
        <translation>ลืมมันไปเถอะ!</translation>
    </message>
    <message id="CHEERUP_BAD_NOHARM">
        <source>No harm done!</source>
        <translation>ไม่เสียหายอะไร!</translation>
    </message>
    <message id="CHEERUP_BAD_IQUITE">
        <source>I quite understand.</source>
        <translation>เข้าใจนะ</translation>
    </message>
    <message id="CHEERUP_BAD_ITSALL">
        <source>It's all part of learning!</source>
        <translation>นี่คือส่วนหนึ่งของการเรียนรู้!</translation>
    </message>
    <message id="CHEERUP_BAD_ITSOK">
        <source>It's OK!</source>
        <translation>โอเค!</translation>
    </message>
    <message id="MISC_DAY_MON">
        <source>Mon</source>
        <translation>จ.</translation>
    </message>
    <message id="MISC_DAY_TUE">
        <source>Tue</source>
        <translation>อ.</translation>
    </message>
    <message id="MISC_DAY_WED">
        <source>Wed</source>
        <translation>พ.</translation>
    </message>
    <message id="MISC_DAY_THU">
        <source>Thu</source>
        <translation>พฤ.</translation>
    </message>
    <message id="MISC_DAY_FRI">
        <source>Fri</source>
        <translation>ศ.</translation>
    </message>
    <message id="MISC_DAY_SAT">
        <source>Sat</source>
        <translation>ส.</translation>
    </message>
    <message id="MISC_DAY_SUN">
        <source>Sun</source>
        <translation>อา.</translation>
    </message>
    <message id="MISC_MONTH_JAN">
        <source>Jan</source>
        <translation>ม.ค.</translation>
    </message>
    <message id="MISC_MONTH_FEB">
        <source>Feb</source>
        <translation>ก.พ.</translation>
    </message>
    <message id="MISC_MONTH_MAR">
        <source>Mar</source>
        <translation>มี.ค.</translation>
    </message>
    <message id="MISC_MONTH_APR">
        <source>Apr</source>
        <translation>เม.ย.</translation>
    </message>
    <message id="MISC_MONTH_MAY">
        <source>May</source>
        <translation>พ.ค.</translation>
    </message>
    <message id="MISC_MONTH_JUN">
        <source>Jun</source>
        <translation>มิ.ย.</translation>
    </message>
    <message id="MISC_MONTH_JUL">
        <source>Jul</source>
        <translation>ก.ค.</translation>
    </message>
    <message id="MISC_MONTH_AUG">
        <source>Aug</source>
        <translation>ส.ค.</translation>
    </message>
    <message id="MISC_MONTH_SEP">
        <source>Sep</source>
        <translation>ก.ย.</translation>
    </message>
    <message id="MISC_MONTH_OCT">
        <source>Oct</source>
        <translation>ต.ค.</translation>
    </message>
    <message id="MISC_MONTH_NOV">
        <source>Nov</source>
        <translation>พ.ย.</translation>
    </message>
    <message id="MISC_MONTH_DEC">
        <source>Dec</source>
        <translation>ธ.ค.</translation>
    </message>
    <message id="MISC_MONTH_JANUARY">
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message id="MISC_MONTH_FEBRUARY">
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message id="MISC_MONTH_MARCH">
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message id="MISC_MONTH_APRIL">
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message id="MISC_MONTH_MAY_FULL">
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message id="MISC_MONTH_JUNE">
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message id="MISC_MONTH_JULY">
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message id="MISC_MONTH_AUGUST">
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message id="MISC_MONTH_SEPTEMBER">
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message id="MISC_MONTH_OCTOBER">
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message id="MISC_MONTH_NOVEMBER">
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message id="MISC_MONTH_DECEMBER">
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message id="GAME_EXERCSISEREPEAT">
        <source>Repeat</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message id="GAME_TITLES_NEW_WORDS">
        <source>New words</source>
        <translation>คำศัพท์ใหม่</translation>
    </message>
    <message id="GAME_TITLES_INTERVAL_TEST">
        <source>Interval test</source>
        <translation>แบบทดสอบทบทวน</translation>
    </message>
    <message id="GAME_TITLES_STRUGGLING_WORDS">
        <source>Struggling words</source>
        <translation>คำที่ยังจำไม่ได้</translation>
    </message>
    <message id="GAME_TITLES_DICTIONARY_WORDS">
        <source>Dictionary words</source>
        <translation>คำศัพท์จากพจนานุกรม</translation>
    </message>
    <message id="GAME_TITLES_POPULAR_WORDS">
        <source>Popular words</source>
        <translation>คำศัพท์ยอดนิยม</translation>
    </message>
    <message id="SETTINGS_VOICE_MALE">
        <source>Male</source>
        <translation>ชาย</translation>
    </message>
    <message id="SETTINGS_VOICE_FEMALE">
        <source>Female</source>
        <translation>หญิง</translation>
    </message>
    <message id="SETTINGS_VOICE_MIXED">
        <source>Mixed</source>
        <translation>ผสม</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_British">
        <source>British</source>
        <translation>อังกฤษแบบบริติช</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_US">
        <source>American</source>
        <translation>อังกฤษแบบอเมริกัน</translation>
    </message>
    <message id="SETTINGS_PRONUNCIATION_MIXED">
        <source>Mixed</source>
        <translation>ผสม</translation>
    </message>
    <message id="GAME_WORDS">
        <source>words</source>
        <translation>คำ</translation>
    </message>
    <message id="WORDS">
        <source>words</source>
        <translation>คำ</translation>
    </message>
    <message id="DICTIONARIES">
        <source>dictionaries</source>
        <translation>พจนานุกรม</translation>
    </message>
    <message id="GAME_DICTIONARYNAME2">
        <source>My dictionary</source>
        <translation>พจนานุกรมของฉัน</translation>
    </message>
</context>
</TS>
