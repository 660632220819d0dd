// kwmessung lesen FILE | schreiben FILE ZIEL | start | neuaufbau voll|suche|speichern FILE N
//            | stand rechnen|fenster FILE N | liste FILE [TIMES] | status FILE [TIMES]
//            | statusfenster FILE [TIMES]

#include "messung.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

// The first four subcommands get argc and argv unchanged, because their own setup builds the Qt
// application from them. All the others get their arguments as a QStringList.
int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "start") == 0) return messestart(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "neuaufbau") == 0) return messeneuaufbau(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "stand") == 0) return messestand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "statusfenster") == 0)
        return messestatusfenster(argc, argv);
    // argv[0] is left out, so value(0) is the subcommand. With no arguments, value(0) is an empty
    // string that matches nothing, and the usage text is printed.
    QStringList argumente;
    for (int i = 1; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    // lesen and schreiben need an exact argument count, while liste and status take an optional
    // repeat count after the file.
    if (argumente.value(0) == u"lesen" && argumente.size() == 2) return messelesen(argumente);
    if (argumente.value(0) == u"schreiben" && argumente.size() == 3)
        return messeschreiben(argumente);
    if (argumente.value(0) == u"liste" && argumente.size() >= 2) return messeliste(argumente);
    if (argumente.value(0) == u"status" && argumente.size() >= 2) return messestatus(argumente);
    std::fprintf(stderr,
                 "Aufruf: kwmessung lesen DATEI | schreiben DATEI ZIEL | start |"
                 " neuaufbau voll|suche|speichern DATEI WIEDERHOLUNGEN |"
                 " stand rechnen|fenster DATEI WIEDERHOLUNGEN | liste DATEI [MAL] |"
                 " status DATEI [MAL] | statusfenster DATEI [MAL]\n");
    return 2;
}
