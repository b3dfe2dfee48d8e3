// SPDX-License-Identifier: MIT
// Qt's own texts in the language of the machine: the buttons of the real prompt under the
// locales of a table, the demos' own texts unchanged in every one of them, and a program's start
// under the locale its environment names.
#include "childenvironment.h"
#include "commandbutton.h"
#include "demoapplication.h"
#include "demotest.h"
#include "dialoganswerer.h"
#include "sampleform.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLocale>
#include <QProcess>
#include <QPushButton>

using namespace forms;

namespace {

const QString PromptText = QStringLiteral("请输入x");
const QString Title = QStringLiteral("Quintar");

DemoApplication &application()
{
    return *qobject_cast<DemoApplication *>(QCoreApplication::instance());
}

} // namespace

class QtTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void promptButtonsFollowTheLocale_data();
    void promptButtonsFollowTheLocale();
    void programStartsInTheLocaleOfItsEnvironment_data();
    void programStartsInTheLocaleOfItsEnvironment();
};

// Back to the translation the test program started with, so that no locale tried here reaches
// another test.
void QtTranslationTest::cleanup()
{
    application().useQtTranslation(QLocale::system());
}

void QtTranslationTest::promptButtonsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Chinese (China)") << QLocale(QLocale::Chinese, QLocale::China) << true
                                     << QStringLiteral("确定") << QStringLiteral("取消");
    QTest::newRow("German (Germany)") << QLocale(QLocale::German, QLocale::Germany) << true
                                      << QStringLiteral("OK") << QStringLiteral("Abbrechen");
    QTest::newRow("English (United Kingdom)")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << false << QStringLiteral("OK")
        << QStringLiteral("Cancel");
    QTest::newRow("C") << QLocale::c() << false << QStringLiteral("OK") << QStringLiteral("Cancel");
    QTest::newRow("Welsh, which Qt has no translation for")
        << QLocale(QLocale::Welsh, QLocale::UnitedKingdom) << false << QStringLiteral("OK")
        << QStringLiteral("Cancel");
}

void QtTranslationTest::promptButtonsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, translated);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QVERIFY2(application().useQtTranslation(locale) == translated,
             qPrintable(QStringLiteral("Qt's texts %1 translated for %2 (the translations come "
                                       "with the package qt6-translations-l10n)")
                            .arg(translated ? "are not" : "are", locale.name())));

    SampleForm form;
    QString shownOk;
    QString shownCancel;
    QString shownPrompt;
    QString shownTitle;
    const DialogAnswerer answerer({[&](QDialog &dialog) {
        auto *input = qobject_cast<QInputDialog *>(&dialog);
        QVERIFY(input);
        const auto *buttons = input->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        shownOk = buttons->button(QDialogButtonBox::Ok)->text();
        shownCancel = buttons->button(QDialogButtonBox::Cancel)->text();
        shownPrompt = input->labelText();
        shownTitle = input->windowTitle();
        input->reject();
    }});
    form.inputBox(PromptText, Title);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(shownOk, ok);
    QCOMPARE(shownCancel, cancel);
    // The demos' own texts stay as the windows give them.
    QCOMPARE(shownPrompt, PromptText);
    QCOMPARE(shownTitle, Title);
    QCOMPARE(form.button->text(), QStringLiteral("步进"));
}

void QtTranslationTest::programStartsInTheLocaleOfItsEnvironment_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("zh_CN.UTF-8") << "zh_CN.UTF-8" << QStringList{"确定", "取消"};
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"OK", "Cancel"};
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << QStringList{"OK", "Cancel"};
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << QStringList{"OK", "Abbrechen"};
}

// Only the child process sees the locale; this one's environment stays as it is.
void QtTranslationTest::programStartsInTheLocaleOfItsEnvironment()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, buttons);
    QProcess program;
    program.setProcessEnvironment(
        childEnvironment({"LC_ALL", "LC_MESSAGES", "LANGUAGE"}, {QStringLiteral("LANG=") + lang}));
    // As text: on Windows the child's lines end in CRLF.
    program.start(QStringLiteral(PROMPT_BUTTONS), {}, QIODevice::ReadOnly | QIODevice::Text);
    QVERIFY2(program.waitForFinished(60000), "the program did not finish");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts), buttons);
}

DEMO_TEST_MAIN(QtTranslationTest)
#include "tst_qttranslation.moc"
