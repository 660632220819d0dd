#include "files/sperre.h"

Sperre::Sperre(const QString& datei) : sperre_(datei) {
    // A lock is never old by its age: a copy may run for days. Only a
    // process that is gone leaves a lock that may be taken over.
    sperre_.setStaleLockTime(0);
    if (sperre_.tryLock(0)) {
        stand_ = Stand::gehalten;
        return;
    }
    if (sperre_.error() != QLockFile::LockFailedError) return;
    stand_ = Stand::besetzt;
    QString rechner;
    QString programm;
    sperre_.getLockInfo(&inhaber_, &rechner, &programm);
}
