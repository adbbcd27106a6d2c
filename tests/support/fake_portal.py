"""A Settings portal that misbehaves as told, run as a program in a session
(`python3 -m support.fake_portal MODE`) in place of the real one; what a
window should make of it is the tests'.

"silent" never answers; "late" answers ReadAll dark after two seconds, and
Read never; "odd" answers at once with every value of a type or value that
does not fit, then says the same through SettingChanged, and at last changes
to dark properly; "impostor" answers at once with nothing set, then after
two seconds another program on the bus, which does not own the portal's
name, says dark through a SettingChanged of its own (and prints "impostor
spoke"), and two seconds later the portal starts again under a new
connection, which says dark.
"""

import sys

MODES = ("silent", "late", "odd", "impostor")

PORTAL_INTERFACE = """<node><interface name="org.freedesktop.portal.Settings">
  <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
  <property name="version" type="u" access="read"/>
</interface></node>"""


def serve(mode):
    from gi.repository import Gio, GLib

    loop = GLib.MainLoop()
    held = []
    odd = {
        "org.freedesktop.appearance": {"color-scheme": GLib.Variant("s", "dark"),
                                       "contrast": GLib.Variant("i", 1)},
        "org.gnome.desktop.a11y.interface": {"high-contrast": GLib.Variant("s", "true")},
        "org.gnome.desktop.interface": {"text-scaling-factor": GLib.Variant("s", "2")},
    }
    dark = {"org.freedesktop.appearance": {"color-scheme": GLib.Variant("u", 1)}}

    def call(connection, sender, path, interface, method, parameters, invocation):
        if mode == "silent" or method not in ("ReadAll", "Read") or (mode == "late" and method == "Read"):
            held.append(invocation)
            return
        if method == "Read":
            group, key = parameters.unpack()
            if key not in odd.get(group, {}):
                invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "Requested setting not found")
                return
            # As the real portal does, one variant more than the signature says.
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", odd[group][key]),)))
            return
        if mode == "late":
            GLib.timeout_add(2000, lambda: invocation.return_value(GLib.Variant("(a{sa{sv}})", (dark,))) and False)
            return
        invocation.return_value(GLib.Variant("(a{sa{sv}})", ({} if mode == "impostor" else odd,)))

    def emit(connection, group, key, value):
        connection.emit_signal(None, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                               "SettingChanged", GLib.Variant("(ssv)", (group, key, value)))

    def say_dark(connection, *_):
        emit(connection, "org.freedesktop.appearance", "color-scheme", GLib.Variant("u", 1))

    def new_connection():
        """Another connection to the session bus, kept open."""
        connection = Gio.DBusConnection.new_for_address_sync(
            Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION),
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        held.append(connection)
        return connection

    def impersonate():
        impostor = new_connection()
        say_dark(impostor)
        impostor.flush_sync()
        print("impostor spoke", flush=True)
        GLib.timeout_add(2000, restart)
        return False

    def restart():
        # The name given up, and taken by a new connection, as a portal
        # that ended and was started again.
        Gio.bus_unown_name(owner)
        Gio.bus_own_name_on_connection(new_connection(), "org.freedesktop.portal.Desktop",
                                       Gio.BusNameOwnerFlags.NONE, say_dark)
        return False

    def acquired(connection, name):
        if mode == "impostor":
            GLib.timeout_add(2000, impersonate)
        if mode != "odd":
            return

        def signals():
            for group, values in odd.items():
                for key, value in values.items():
                    emit(connection, group, key, value)
            emit(connection, "org.freedesktop.appearance", "color-scheme", GLib.Variant("u", 7))
            emit(connection, "org.gnome.desktop.interface", "text-scaling-factor", GLib.Variant("d", float("nan")))
            GLib.timeout_add(1000, lambda: say_dark(connection) and False)
            return False
        GLib.timeout_add(2000, signals)

    def bus_acquired(connection, name):
        info = Gio.DBusNodeInfo.new_for_xml(PORTAL_INTERFACE).interfaces[0]
        connection.register_object("/org/freedesktop/portal/desktop", info, call,
                                   lambda *_: GLib.Variant("u", 1), None)

    def lost(connection, name):
        if mode != "impostor":
            loop.quit()

    owner = Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                             bus_acquired, acquired, lost)
    loop.run()
    return 0


if __name__ == "__main__":
    if sys.argv[1:] not in ([mode] for mode in MODES):
        sys.exit(f"usage: python3 -m support.fake_portal {'|'.join(MODES)}")
    sys.exit(serve(sys.argv[1]))
