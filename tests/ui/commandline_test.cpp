// The command line read before any window system opens: the program's own options, Qt's own
// let through (a value option swallowing its value, whatever that looks like), and every other
// argument refused by name.

#include "ui/app/commandline.h"

#include <QtTest>
#include <string>
#include <vector>

using tarvola::CommandLineRequest;
// The data table stores its cells by meta-type, so the enum is declared as one at global scope,
// ahead of the addColumn and QFETCH that use it.
Q_DECLARE_METATYPE(CommandLineRequest)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheRequest_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("request");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("platformNamed");
    // The defaults are expectations too: a row that leaves them off still requires an empty
    // argument and platformNamed false.
    const auto row = [](const char* tag, const QStringList& arguments, CommandLineRequest request,
                        const char* named = "", bool platform = false) {
      QTest::newRow(tag) << arguments << request << QString(named) << platform;
    };
    using R = CommandLineRequest;
    row("nothing", {}, R::Run);
    row("--help", {"--help"}, R::Help);
    row("-h", {"-h"}, R::Help);
    row("--version", {"--version"}, R::Version);
    row("-v", {"-v"}, R::Version);
    row("the first of the two wins", {"-v", "--help"}, R::Version);
    // Both "fusion" and ":1" would be stray words if the option before them did not take them as
    // its value; "-style=fusion" carries its own, so nothing after it is swallowed.
    row("Qt options", {"-style", "fusion", "--display", ":1", "-reverse", "-style=fusion"}, R::Run);
    row("a value that looks like an option", {"-title", "--help"}, R::Run);
    // Only "offscreen" is swallowed, so the -v after it still sets the request, and platformNamed
    // is reported beside it.
    row("-platform", {"-platform", "offscreen", "-v"}, R::Version, "", true);
    row("--platform", {"--platform", "offscreen"}, R::Run, "", true);
    row("unknown", {"--bogus"}, R::UnknownOption, "--bogus");
    row("unknown before --help", {"--bogus", "--help"}, R::UnknownOption, "--bogus");
    // A misuse outranks a request already found, so reading has to go on to the end of the line
    // after --version.
    row("unknown after --version", {"--version", "-x"}, R::UnknownOption, "-x");
    row("the first misuse", {"-q", "help"}, R::UnknownOption, "-q");
    row("-help is not --help", {"-help"}, R::UnknownOption, "-help");
    row("--style= without a value", {"--style="}, R::UnknownOption, "--style=");
    row("a word", {"help"}, R::StrayArgument, "help");
    row("a lone dash", {"-"}, R::StrayArgument, "-");
    // Past "--" nothing counts as an option: -v is a stray word here, not a request for the
    // version.
    row("after --", {"--", "-v"}, R::StrayArgument, "-v");
    row("-- alone", {"--"}, R::Run);
    row("a value missing", {"-v", "-style"}, R::MissingValue, "-style");
  }
  void readsTheRequest() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QFETCH(QString, named);
    QFETCH(bool, platformNamed);
    std::vector<std::string> line;
    for (const QString& argument : arguments) line.push_back(argument.toStdString());
    const tarvola::CommandLine read = tarvola::ReadCommandLine(line);
    QCOMPARE(read.request, request);
    QCOMPARE(QString::fromStdString(read.argument), named);
    QCOMPARE(read.platformNamed, platformNamed);
  }

  // The English line is compared whole. The Russian one is held only to the argument in «», the
  // closing hint and the absence of a line break, so its wording can change without touching this
  // test.
  void misuseIsOneLineNamingItAndTheHelp() {
    const std::vector<std::pair<tarvola::CommandLine, const char*>> cases = {
        {{CommandLineRequest::UnknownOption, "--bogus"},
         "Tarvola: unknown option '--bogus' (see Tarvola --help)"},
        {{CommandLineRequest::StrayArgument, "help"},
         "Tarvola: unexpected argument 'help' (see Tarvola --help)"},
        {{CommandLineRequest::MissingValue, "-style"},
         "Tarvola: the option '-style' needs a value (see Tarvola --help)"},
    };
    for (const auto& [misuse, english] : cases) {
      QCOMPARE(QString::fromStdString(tarvola::MisuseLine(misuse, false)), QString(english));
      const QString russian = QString::fromStdString(tarvola::MisuseLine(misuse, true));
      QVERIFY2(russian.contains(QString::fromStdString("«" + misuse.argument + "»")) &&
                   russian.endsWith("(см. Tarvola --help)") && !russian.contains('\n'),
               qPrintable(russian));
    }
  }
};

// This main creates a QCoreApplication, so the test needs no display or platform plugin.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
