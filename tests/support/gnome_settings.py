"""GNOME's settings in a session, kept by dconf under its private home,
written with gsettings and told to programs by the real xdg-desktop-portal
with its GTK backend, as on a GNOME desktop; which settings a test wants is
its own.
"""

import os
import subprocess

from support.waiting import wait_for

PORTAL_PROGRAMS = ("gsettings", "gdbus", "/usr/libexec/xdg-desktop-portal", "/usr/libexec/xdg-desktop-portal-gtk")


class GnomeSettings:
    def __init__(self, session):
        """Made before the session's bus starts: what D-Bus starts on
        request, the portal among it, takes the bus's environment."""
        self.session = session
        session.env["XDG_CURRENT_DESKTOP"] = "GNOME"
        session.env["GSETTINGS_BACKEND"] = "dconf"
        # Which backend answers the portal's Settings: GTK's, as on GNOME.
        config = os.path.join(session.env["XDG_CONFIG_HOME"], "xdg-desktop-portal")
        os.makedirs(config)
        with open(os.path.join(config, "portals.conf"), "w") as conf:
            conf.write("[preferred]\ndefault=gtk\n")

    def set(self, schema, key, value):
        self.session.run(["gsettings", "set", schema, key, value])

    def reset(self, schema, key):
        self.session.run(["gsettings", "reset", schema, key])

    def portal_says(self, namespace, key):
        """What the portal answers for the setting; nothing while it does
        not answer."""
        try:
            return self.session.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop",
                                     "--object-path", "/org/freedesktop/portal/desktop", "--method",
                                     "org.freedesktop.portal.Settings.Read", namespace, key]).strip()
        except subprocess.CalledProcessError:
            return ""

    def wait_for_portal(self, namespace, key):
        """Starts the portal, by asking it, and waits for its answer."""
        return wait_for(lambda: self.portal_says(namespace, key), "the portal to answer")
