/*
 * Exports IM_EXPORT symbols when IM_LIBRARY is defined and imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(IM_LIBRARY)
#define IM_EXPORT Q_DECL_EXPORT
#else
#define IM_EXPORT Q_DECL_IMPORT
#endif
