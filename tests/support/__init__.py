"""What the window's desktop tests share: a private desktop session, its
screen, its accessibility bus and its settings. The tests themselves, and
what they check, live beside the code they test.

Scripts find this package with the tests folder on PYTHONPATH, as CTest
sets it: `PYTHONPATH=tests tests/app/qt/screen_reader_test.py ...`.
"""
