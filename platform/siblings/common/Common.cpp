/*
 * Provides the start-up calls of a shared library. checkCommonResurces, RequestAppKit and
 * CacheEmoji only pass their name to SiblingRecord::record. The GetInstance functions return
 * function-local statics built on first call, and removeFolderContent records its folder and then
 * deletes what is inside it.
 */
#include "Common.h"

#include "SiblingRecord.h"

#include <QDir>
#include <QFileInfo>

void checkCommonResurces()
{
    SiblingRecord::record(QStringLiteral("common"), QStringLiteral("checkCommonResurces"));
}

namespace Util {
namespace Misc {
void removeFolderContent(const QString &folder)
{
    SiblingRecord::record(QStringLiteral("common"), QStringLiteral("removeFolderContent"), {folder});
    QDir dir(folder);
    if (!dir.exists())
        return;
    const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A symlink to a directory is deleted as a link by QFile::remove, so removeRecursively
        // never walks into its target.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}
} // namespace Misc
} // namespace Util

AppkitMgr *AppkitMgr::GetInstance()
{
    static AppkitMgr instance;
    return &instance;
}

void AppkitMgr::RequestAppKit()
{
    SiblingRecord::record(QStringLiteral("common"), QStringLiteral("RequestAppKit"));
}

ResourceCache *ResourceCache::GetInstance()
{
    static ResourceCache instance;
    return &instance;
}

void ResourceCache::CacheEmoji()
{
    SiblingRecord::record(QStringLiteral("common"), QStringLiteral("CacheEmoji"));
}
