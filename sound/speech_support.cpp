/*
 * Passes speech needs on to the system: the resource library's OS name, decoded from code page
 * 932, and the engine factory.
 */
#include "sound/speech_support.h"

#include "platform/cp932.h"
#include "reslib/resource_library.h"
#include "sound/speech.h"

QString SystemSpeechSupport::osName() const { return cp932::decode(resourceLibrary().GetOsInfo()); }

std::unique_ptr<SpeechEngine> SystemSpeechSupport::createEngine() { return createSpeechEngine(); }
