#pragma once

class AppkitMgr
{
public:
    static AppkitMgr *GetInstance();
    // Fetches the app kit from the service; here only recorded.
    void RequestAppKit();
};
