/* The peer in C: reads FILE with the ADIF reader of trustedqsl's library,
 * field by field, as its own converter does, and prints the milliseconds
 * from the open to the end, the records and the fields.
 *
 *   kwtqsl FILE
 *
 * Debian ships the library without its header, so the few calls of its
 * public ADIF interface are declared here; the library is opened at run
 * time so that the benchmarks build without it. */

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/resource.h>
#include <time.h>

enum { feld_erfolg = 0, feld_dateiende = 11 };

typedef struct {
    char name[65];
    char size[11];
    char type[2];
    unsigned char* data;
    unsigned int adifNameIndex;
    void* userPointer;
    int line_no;
    char reserve[256]; /* room in case a later version grows the record */
} Feldergebnis;

typedef struct {
    char name[65];
    char type[2];
    int rangeType;
    unsigned int max_length;
    long min_value;
    long max_value;
    const char** enumStrings;
    void* userPointer;
} Felddefinition;

typedef int (*Beginn)(void** adif, const char* datei);
typedef int (*Feld)(void* adif, Feldergebnis* feld, int* status, const Felddefinition* felder,
                    const char* const* typen, unsigned char* (*zuteiler)(size_t));
typedef int (*Ende)(void** adif);

static unsigned char* zuteilen(size_t n) {
    return malloc(n);
}

/* Every field the test logs hold, so that the reader keeps each value. */
static const char* const namen[] = {"CALL",
                                    "LDK",
                                    "QTH",
                                    "QSO_DATE",
                                    "TIME_ON",
                                    "BAND",
                                    "MODE",
                                    "SUBMODE",
                                    "RST_SENT",
                                    "RST_RCVD",
                                    "QSO_DATE_OFF",
                                    "TIME_OFF",
                                    "FREQ",
                                    "GRIDSQUARE",
                                    "STATION_CALLSIGN",
                                    "MY_GRIDSQUARE",
                                    "TX_PWR",
                                    "COMMENT",
                                    "NAME",
                                    "DARC_DOK",
                                    "ADIF_VER",
                                    "CREATED_TIMESTAMP",
                                    "PROGRAMID",
                                    "PROGRAMVERSION",
                                    "EOR",
                                    "EOH"};

/* User and system time of the process so far. */
static double cpu_ms(void) {
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    return (double)(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           (double)(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

static double jetzt_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "Aufruf: kwtqsl DATEI\n");
        return 2;
    }
    const char* bibliothek = getenv("KW_TQSLLIB");
    void* h = dlopen(bibliothek ? bibliothek : "/usr/lib/trustedqsl/libtqsllib.so", RTLD_NOW);
    if (!h) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    Beginn beginn = (Beginn)dlsym(h, "tqsl_beginADIF");
    Feld feld = (Feld)dlsym(h, "tqsl_getADIFField");
    Ende ende = (Ende)dlsym(h, "tqsl_endADIF");
    if (!beginn || !feld || !ende) {
        fprintf(stderr, "Die Bibliothek kennt die ADIF-Aufrufe nicht.\n");
        return 1;
    }
    const size_t anzahl = sizeof namen / sizeof namen[0];
    Felddefinition* felder = calloc(anzahl + 1, sizeof *felder);
    for (size_t i = 0; i < anzahl; ++i) {
        strcpy(felder[i].name, namen[i]);
        felder[i].max_length = 1u << 20;
    }
    static const char* const typen[] = {"T", "D", "M", "C", "N", "6", "S", "I", ""};

    const double cpu = cpu_ms();
    const double start = jetzt_ms();
    void* adif = NULL;
    if (beginn(&adif, argv[1]) != 0) {
        fprintf(stderr, "tqsl_beginADIF: %s\n", argv[1]);
        return 1;
    }
    long saetze = 0, werte = 0, fremde = 0;
    for (;;) {
        Feldergebnis f;
        int status = -1;
        memset(&f, 0, sizeof f);
        if (feld(adif, &f, &status, felder, typen, zuteilen) != 0) break;
        if (status == feld_dateiende) break;
        if (status == feld_erfolg) {
            if (strcasecmp(f.name, "EOR") == 0)
                ++saetze;
            else
                ++werte;
        } else {
            ++fremde;
        }
        free(f.data);
    }
    ende(&adif);
    const double fertig = jetzt_ms();
    printf("tqsl_ms=%.3f tqsl_cpu_ms=%.3f saetze=%ld felder=%ld andere=%ld\n", fertig - start,
           cpu_ms() - cpu, saetze, werte, fremde);
    free(felder);
    return 0;
}
