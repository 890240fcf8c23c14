#pragma once

class ResourceCache
{
public:
    static ResourceCache *GetInstance();
    // Caches the emoji pictures; here only recorded.
    void CacheEmoji();
};
