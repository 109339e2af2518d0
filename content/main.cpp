/*
 * Command line entry point: it parses a command and an installation folder, runs the matching
 * content function and turns an Error into a message and a failing exit code. The status word goes
 * to standard output and error messages to standard error, so a script can read the status by
 * itself.
 */
#include "content/install.h"
#include "content/service/servicecommand.h"
#include "platform/core/error.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace tovalin;

namespace {

constexpr auto commands = "install: lay out or refresh the installation.\n"
                          "service: set its print service. The FTP password and the PDF password are asked "
                          "for, or read as two lines of standard input.\n"
                          "service-status: print none, practice or real.";

void run(QCommandLineParser &parser)
{
    // Exactly two arguments are needed. With any other number the command stays empty, matches
    // nothing below and ends in the help text, so last() is only reached with a folder present.
    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.size() == 2 ? arguments.first() : QString();
    if (command == "install")
        content::install(arguments.last());
    else if (command == "service")
        content::setService(arguments.last(), parser);
    else if (command == "service-status")
        std::cout << content::serviceStatus(arguments.last()).toStdString() << '\n';
    else
        parser.showHelp(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    // This must come before the application object, which chooses its platform plugin when
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // drawing text needs fonts, but no display
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Looks after the files that Tovalin needs beside the program.");
    parser.addHelpOption();
    parser.addPositionalArgument("command", commands);
    parser.addPositionalArgument("folder", "The installation: it holds sources, data and pdf.");
    parser.addOptions(content::serviceOptions());
    // Ends the program itself for the help option or an unknown one, so all options must be
    // registered by now.
    parser.process(application);

    try {
        run(parser);
        return EXIT_SUCCESS;
    } catch (const Error &error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
