#pragma once
// Interface and class numbers of the host. Plug-ins name their own numbers in
// their own prefix; these are the host's.
#include "plugin/host/HostTypes.h"

// Interfaces that plug-in implementations answer.
inline constexpr PMIID IID_ISTARTUPSHUTDOWN = 0x0101;
inline constexpr PMIID IID_IIDLETASK = 0x0102;
inline constexpr PMIID IID_IRESPONDER = 0x0103;
inline constexpr PMIID IID_ISERVICEPROVIDER = 0x0104;
inline constexpr PMIID IID_IACTIONCOMPONENT = 0x0105;
inline constexpr PMIID IID_IACTIONFILTER = 0x0106;
inline constexpr PMIID IID_IDYNAMICMENU = 0x0107;
inline constexpr PMIID IID_IDIALOGCONTROLLER = 0x0108;
inline constexpr PMIID IID_IOBSERVER = 0x0109;
inline constexpr PMIID IID_IEVENTHANDLER = 0x010A;
inline constexpr PMIID IID_ITOOL = 0x010B;
inline constexpr PMIID IID_ITRACKER = 0x010C;
inline constexpr PMIID IID_ITRACKERREGISTER = 0x010D;
inline constexpr PMIID IID_ICOMMAND = 0x010E;

// Interfaces the host puts on its own objects.
inline constexpr PMIID IID_ILAYOUTTARGET = 0x0201;  // selected page items of a selection part
inline constexpr PMIID IID_ITEXTTARGET = 0x0202;    // text focus of a selection part
inline constexpr PMIID IID_IDIALOGPANEL = 0x0203;   // widgets of an open dialog

// Host classes that plug-ins extend with add-in implementations.
inline constexpr ClassID kAbstractSelectionBoss = 0x0301;
inline constexpr ClassID kLayoutSelectionBoss = 0x0302;
inline constexpr ClassID kTextSelectionBoss = 0x0303;
// The host's own Paste action and its component class.
inline constexpr ActionID kPasteActionID = 271;
inline constexpr ClassID kPasteComponentBoss = 271;
