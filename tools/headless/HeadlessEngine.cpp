/*
 * Provides the data and UIs, adds the services, then settles the clock to finish the start.
 */
#include "headless/HeadlessEngine.h"

#include "novel/BuiltInServices.h"

HeadlessEngine::HeadlessEngine() {
    _engine.Provide(_data);
    _engine.Provide(_uis);
    novel::AddBuiltInServices(_engine);
    const Task<> start = _engine.InitializeAsync();
    _clock.Settle();
    start.Result();
}
