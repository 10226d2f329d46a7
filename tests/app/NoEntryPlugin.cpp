// A loadable library that is no page plug-in: it exports no GetInterface.
extern "C" __attribute__((visibility("default"))) int alarmingTestNotAPage()
{
    return 7;
}
