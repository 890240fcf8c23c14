#pragma once
// Values the client hands to its sibling libraries and writes into crash reports.
#include <QString>

namespace quorvel {

inline const char kAppVersion[] = "6.2.9.2";
inline const char kBundleId[] = "pc.harvenly.zelvani";
inline const char kSaltAlarm[] = ":/resource/salt/message_alarm";
inline const char kSaltBell[] = ":/resource/salt/message_bell";
inline const char kSaltClock[] = ":/resource/salt/message_clock";
inline const char kSingleInstanceMutex[] = "{94ADDB65-045A-5430-EF6D-9B488D6CA393}";
inline const char kQuiskAppId[] = "1";
inline const int kSendrelAppNumber = 10;

// Process-wide string constants of the two reporters that keep them as texts.
extern const QString kDolvAppId;
extern const QString kGrellAppId;

} // namespace quorvel
